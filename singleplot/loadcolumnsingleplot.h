#pragma once
// Opens the single-parameter plot of the main plot column FIGID in the column's colour;
// nothing opens for a column whose plot id has no single-plot code.
void LOADCOLUMNSINGLEPLOT();
