#pragma once
#include "multiplot/multiplotdata.h"

// Puts at 0 every drawn value of the sets strictly outside MINX..MAXX; values on an end, NaN
// and the rows below a set's point count stay as they are.
void MULTIPLOTZERORULE(MultiPlotData &DATA, float MINX, float MAXX);
