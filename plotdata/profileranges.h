#pragma once
#include "data/fixedarray.h"

// The six-tick buffers of one page of profile panels, kept for the whole run and cleared at
// start-up. Each step hands its own buffer to the tick rules, which leave it as it was where
// they have no set for a maximum: the step then goes on with the ticks it wrote last.
struct ProfileTicks {
    Array1<float, 6> automatic; // automatic ranges
    Array1<float, 6> snap;      // stored ranges snapped to their tick sets
    Array1<float, 6> panel;     // right end of each panel drawn
};

// The x ranges of the five panels of a page and the buffers they are computed with.
struct ProfileRanges {
    Array1<double, 5> &xmin;
    Array1<double, 5> &xmax;
    ProfileTicks &ticks;
};
