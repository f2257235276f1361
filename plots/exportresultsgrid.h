#pragma once
// CSV export of grid GRID of dialog DIALOG to a file chosen in the save picker: FILL, when
// given, fills and shows the table first. A cancelled picker changes nothing.
void EXPORTRESULTSGRID(int DIALOG, int GRID, void (*FILL)() = nullptr);
