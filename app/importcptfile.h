#pragma once
// Import of the previewed file: its data lines become a new record at the end of the store,
// selected, shown in the settings panel and loaded as the current record. A line that cannot
// be read, or a value outside what a point may hold (a negative depth, say), leave
// IMPORTERROR > 0 and add nothing.
void IMPORTCPTFILE();
