/*
 * Sets each of the five panel ranges to ticks 1 and 6 of the tick set the rules compute from its
 * plot id and stored maximum. The stored minimum plays no part.
 */
#include "plotdata/snapprofileranges.h"
#include "plotdata/calculateuserxscale.h"

void SNAPPROFILERANGES(const ProfileRanges &RANGES, const Array1<int, 5> &TYPEID) {
    Array1<float, 6> &ticks = RANGES.ticks.snap;
    for (int s = 1; s <= 5; ++s) {
        CALCULATEUSERXSCALE(TYPEID(s), static_cast<float>(RANGES.xmax(s)), ticks);
        RANGES.xmin(s) = ticks(1);
        RANGES.xmax(s) = ticks(6);
    }
}
