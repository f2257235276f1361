#pragma once
// Import of the previewed file: its data lines become a new record at the end of the store,
// selected, shown in the settings panel and loaded as the current record. Lines that hold a
// value no point may take (a missing-value marker, a negative depth) are left out once the
// user agrees; declined, a full store, a line that cannot be read, or no line left leave
// IMPORTERROR > 0 and add nothing.
void IMPORTCPTFILE();

// IMPORTERROR when no point of the file may be held (IMPORTERRORTEXT says why for the first),
// when the store is full, and when the user declined to leave lines out, which has nothing
// left to say.
constexpr int IMPORTVALUEERROR = 100;
constexpr int IMPORTSTOREFULL = 300;
constexpr int IMPORTDECLINED = 400;
