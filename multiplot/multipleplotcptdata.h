#pragma once
#include "multiplot/multiplotdata.h"

// Draws the sets of DATA against depth into the selected, cleared graphics area: one curve per
// set in its colour, line type and thickness, the x axis from MINX to MAXX titled for
// parameter INDEX (logarithmic for permeability), depth from 0 at the top to the largest depth,
// and a key of the set names.
void MULTIPLEPLOTCPTDATA(const MultiPlotData &DATA, float MINX, float MAXX, int INDEX);
