#pragma once
// Import of the previewed file: its data lines become a new record at the end of the store,
// selected, shown in the settings panel and loaded as the current record. Lines that hold a
// value no point may take (a missing-value marker, a negative depth) are left out once the
// user agrees; declined, a full store, a line that cannot be read, or no line left leave
// IMPORTERROR > 0 and add nothing.
void IMPORTCPTFILE();
