#pragma once
// Copies the settings of record k into their working copies: all ten, or with loadedOnly
// the nine that the loader takes (the working drill-out depth keeps its value).
void GETRECORDSETTINGS(int k, bool loadedOnly);
