#pragma once
// Copies the ten working copies into the settings of record k.
void PUTRECORDSETTINGS(int k);
