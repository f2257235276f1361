#pragma once
// Proposes in the plot layout dialog the raw data range of the stored parameter of column
// FIGID, and puts that parameter back into the title and the list; stores nothing.
void RESETMINMAX();
