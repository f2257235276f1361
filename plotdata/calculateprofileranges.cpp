/*
 * For each panel, builds the series with the range set's own builder, lets the series maximum
 * choose a tick set, and allows the catalogue to fix either end of the range.
 */
#include "plotdata/calculateprofileranges.h"
#include "data/variables.h"
#include "plotdata/calculateuserxscale.h"
#include "plotdata/plotcatalogue.h"
#include "plotdata/seriesextremes.h"

#include <algorithm>
#include <vector>

void CALCULATEPROFILERANGES(const ProfileRanges &RANGES, const Array1<int, 5> &TYPEID) {
    Array1<float, 6> &ticks = RANGES.ticks.automatic;
    for (int s = 1; s <= 5; ++s) {
        const int id = TYPEID(s);
        // The buffer is sized to CPTLINE clamped to 0 to MAXPOINTS, while CPTLINE itself is passed
        // on unclamped for the builder to bound.
        std::vector<float> series(std::clamp(CPTLINE, 0, MAXPOINTS));
        RANGES.series(series, CPTLINE, id);
        float low = 0.0f, high = 0.0f;
        SERIESEXTREMES(series, low, high);
        CALCULATEUSERXSCALE(id, high, ticks);
        const PlotIdEntry *entry = PLOTIDENTRY(id);
        // A fixed catalogue end takes precedence; otherwise the first and sixth ticks are used.
        // The shared tick buffer is rewritten for each panel, so after the loop it holds the fifth
        // panel's set.
        RANGES.xmin(s) = entry && entry->automaticMin ? *entry->automaticMin : ticks(1);
        RANGES.xmax(s) = entry && entry->automaticMax ? *entry->automaticMax : ticks(6);
    }
}
