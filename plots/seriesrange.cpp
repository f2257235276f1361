#include "plots/seriesrange.h"
#include "data/variables.h"
#include "plotdata/calculatecptplotdata.h"

#include <algorithm>
#include <limits>
#include <vector>

void SERIESRANGE(int PLOTID, double &low, double &high) {
    std::vector<float> series(static_cast<size_t>(std::clamp(CPTLINE, 0, MAXPOINTS)));
    CALCULATECPTPLOTDATA(series, int(series.size()), PLOTID);
    float lo = std::numeric_limits<float>::max();
    float hi = -std::numeric_limits<float>::max();
    for (float v : series) {
        if (v < lo) lo = v;
        if (v > hi) hi = v;
    }
    low = lo;
    high = hi;
}
