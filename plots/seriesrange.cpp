/*
 * Computes a plot id's series into a float buffer and returns its extremes widened to double.
 */
#include "plots/seriesrange.h"
#include "data/variables.h"
#include "plotdata/calculatecptplotdata.h"
#include "plotdata/seriesextremes.h"

#include <algorithm>
#include <vector>

void SERIESRANGE(int PLOTID, double &low, double &high) {
    // The buffer size is CPTLINE clamped to 0..MAXPOINTS, so a negative or oversized point count
    // cannot give a bad size.
    std::vector<float> series(static_cast<size_t>(std::clamp(CPTLINE, 0, MAXPOINTS)));
    CALCULATECPTPLOTDATA(series, int(series.size()), PLOTID);
    float lo = 0.0f, hi = 0.0f;
    SERIESEXTREMES(series, lo, hi);
    low = lo;
    high = hi;
}
