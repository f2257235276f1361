#pragma once
// FIGID = the column of a five-column plot under a click at x pixels in graphics field
// fieldId of dialogId (fifths of the field width); traces the width, x and the ratio.
void PICKCOLUMN(int dialogId, int fieldId, int x);
