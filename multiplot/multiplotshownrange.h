#pragma once
#include "data/fixedarray.h"

// The automatic range last written into the Min and Max fields, with the texts they showed,
// so that reading the fields back gives the extremes themselves while the texts are unchanged.
struct MultiPlotShownRange {
    float minx = 0.0f, maxx = 0.0f;
    Text<64> mintext{}, maxtext{};
};
extern MultiPlotShownRange MULTIPLOTSHOWNRANGE;
