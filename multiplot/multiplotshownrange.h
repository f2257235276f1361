#pragma once

// The automatic range last written into the Min and Max fields: the range in force, which
// fields left as shown read back exactly.
struct MultiPlotShownRange {
    float minx = 0.0f, maxx = 0.0f;
};
extern MultiPlotShownRange MULTIPLOTSHOWNRANGE;
