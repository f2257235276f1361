#include "engine/liqpotentialindex.h"
#include "data/variables.h"

namespace {

// Depth interval of point I; a record of one point has no neighbour to measure to.
double Interval(int I) {
    const int n = CPTLINE;
    if (n <= 1) return 0.0;
    if (I == 1) return (CPTDEPTH(2) - CPTDEPTH(1)) / 2.0;
    if (I == n) return CPTDEPTH(n) - CPTDEPTH(n - 1);
    return (CPTDEPTH(I + 1) - CPTDEPTH(I - 1)) / 2.0;
}

double Contribution(double fs, double weightedInterval) {
    const double severity = fs < 1.0 ? 1.0 - fs : 0.0;
    return severity * weightedInterval;
}

} // namespace

// Contribution of point I to the liquefaction potential index, by both methods.
void LIQPOTENTIALINDEX(int I) {
    const double z = CPTDEPTH(I);
    if (z <= LIQUECUTDEPTH) {
        CPTPLI(I) = 0.0;
        CPTPLIROB(I) = 0.0;
        return;
    }
    const double weight = z < 20.0 ? 10.0 - 0.5 * z : 0.0;
    const double weightedInterval = weight * Interval(I);
    CPTPLI(I) = Contribution(CPTFOS(I), weightedInterval);
    CPTPLIROB(I) = Contribution(CPTFOSROB(I), weightedInterval);
}
