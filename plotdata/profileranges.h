#pragma once
#include "data/fixedarray.h"
#include "plotdata/calculatecptplotdata.h"

#include <span>

// The six-tick buffers of one page of profile panels, kept for the whole run and cleared at
// start-up. Each step hands its own buffer to the tick rules, which leave it as it was where
// they have no set for a maximum: the step then goes on with the ticks it wrote last.
struct ProfileTicks {
    Array1<float, 6> automatic; // automatic ranges
    Array1<float, 6> snap;      // stored ranges snapped to their tick sets
    Array1<float, 6> panel;     // right end of each panel drawn
};

// The x ranges of the five panels of a page, the buffers they are computed with and the series
// the page draws, which are a tool's own where it keeps a parameter apart from the engine's.
struct ProfileRanges {
    Array1<double, 5> &xmin;
    Array1<double, 5> &xmax;
    ProfileTicks &ticks;
    void (*series)(std::span<float> X1DATA, int COUNT, int PLOTID) = CALCULATECPTPLOTDATA;
};
