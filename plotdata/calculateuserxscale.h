#pragma once
#include "data/fixedarray.h"

// Six x-axis ticks for plot id PLOTID and data maximum H: the first is the axis minimum,
// the sixth the maximum. Where the id's scale has no set for H, USERXC keeps its values.
void CALCULATEUSERXSCALE(int PLOTID, float H, Array1<float, 6> &USERXC);
