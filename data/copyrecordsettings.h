#pragma once
// Copies the settings of record from into record to.
void COPYRECORDSETTINGS(int from, int to);
