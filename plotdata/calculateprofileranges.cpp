#include "plotdata/calculateprofileranges.h"
#include "data/variables.h"
#include "plotdata/calculatecptplotdata.h"
#include "plotdata/calculateuserxscale.h"
#include "plotdata/plotcatalogue.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// Largest value; NaN never wins and an empty series gives the most negative float.
float SeriesMaximum(const std::vector<float> &series) {
    float h = -std::numeric_limits<float>::max();
    for (float v : series)
        if (v > h) h = v;
    return h;
}

} // namespace

void CALCULATEPROFILERANGES(const ProfileRanges &RANGES, const Array1<int, 5> &TYPEID) {
    Array1<float, 6> &ticks = RANGES.ticks.automatic;
    for (int s = 1; s <= 5; ++s) {
        const int id = TYPEID(s);
        std::vector<float> series(std::clamp(CPTLINE, 0, MAXPOINTS));
        CALCULATECPTPLOTDATA(series, CPTLINE, id);
        CALCULATEUSERXSCALE(id, SeriesMaximum(series), ticks);
        const PlotIdEntry *entry = PLOTIDENTRY(id);
        RANGES.xmin(s) = entry && entry->automaticMin ? *entry->automaticMin : ticks(1);
        RANGES.xmax(s) = entry && entry->automaticMax ? *entry->automaticMax : ticks(6);
    }
}
