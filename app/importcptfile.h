#pragma once
// Import of the previewed file: its data lines become a new record at the end of the store,
// selected, shown in the settings panel and loaded as the current record. A line that cannot
// be read, or depths that are negative or decrease, leave IMPORTERROR > 0 and add nothing.
void IMPORTCPTFILE();
