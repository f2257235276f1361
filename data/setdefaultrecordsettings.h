#pragma once
// Gives record k the default settings.
void SETDEFAULTRECORDSETTINGS(int k);
