/*
 * Supplies each pile panel's series, reading kc from CPTPILEKCA and every other id from the shared
 * catalogue calculation.
 */
#include "pile/pileplotseries.h"
#include "data/variables.h"
#include "plotdata/calculatecptplotdata.h"
#include "plotdata/plotcatalogue.h"

#include <algorithm>

void PILEPLOTSERIES(std::span<float> X1DATA, int COUNT, int PLOTID) {
    if (PLOTID != PlotPileKc) return CALCULATECPTPLOTDATA(X1DATA, COUNT, PLOTID);
    // The count is capped by COUNT, MAXPOINTS and the buffer size, so no write passes the end of
    // X1DATA.
    const int n = std::min({COUNT, MAXPOINTS, static_cast<int>(X1DATA.size())});
    for (int i = 1; i <= n; ++i)
        X1DATA[size_t(i - 1)] = static_cast<float>(CPTPILEKCA(i));
}
