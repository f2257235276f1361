#pragma once
#include "plotdata/plotcatalogue.h"

// The x axis of a profile panel along y = YLOWER, numbered NUMBERGAP character heights below
// it, with grid lines: at the six TICKS when MODE is explicit, otherwise chosen by the chart,
// on a logarithmic axis for the logarithmic mode.
void DRAWPANELXAXIS(TickMode MODE, const float *TICKS, float YLOWER, double NUMBERGAP);
