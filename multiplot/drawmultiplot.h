#pragma once
#include "multiplot/multiplotdata.h"

// Clears the plot field of the multiple-record plot window and draws DATA into it, and keeps what
// it drew for a redraw at another size; dialog 152 is left current.
void DRAWMULTIPLOT(const MultiPlotData &DATA, float MINX, float MAXX, int INDEX);
