/*
 * Fills the value and depth vectors for up to MAXPOINTS points of the working set.
 */
#include "singleplot/singleplotseries.h"
#include "data/variables.h"
#include "plotdata/calculatecptplotdata.h"
#include "plots/depthonaxis.h"

#include <algorithm>

void SINGLEPLOTSERIES(int PLOTID, bool BLANK, std::vector<float> &X1DATA,
                      std::vector<float> &YDATA) {
    // CPTLINE is clamped, so a negative count gives empty vectors and one above MAXPOINTS is cut
    // to MAXPOINTS.
    const int n = std::clamp(CPTLINE, 0, MAXPOINTS);
    X1DATA.assign(static_cast<size_t>(n), 0.0f);
    YDATA.assign(static_cast<size_t>(n), 0.0f);
    CALCULATECPTPLOTDATA(X1DATA, n, PLOTID);
    for (int i = 1; i <= n; ++i) {
        const size_t at = static_cast<size_t>(i - 1);
        if (BLANK && CPTDEPTH(i) <= DRILLOUTDEPTH) X1DATA[at] = 0.0f;
        // Y is filled for every point, blanked or not, so the depths stay aligned with X.
        YDATA[at] = static_cast<float>(DEPTHONAXIS(CPTDEPTH(i), PLOTINLEVEL != 0));
    }
}
