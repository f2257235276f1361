#include "engine/liqprobability.h"
#include "data/variables.h"

#include <cmath>

namespace {

// A factor of safety of 0 or less (only from a negative amax) is certain liquefaction; the
// power of a negative ratio would be NaN.
double Probability(double fs) {
    if (fs <= 0.0) return 1.0;
    return 1.0 / (1.0 + std::pow(fs / 0.9, 6.3));
}

} // namespace

// Probability of liquefaction of point I, by both methods.
void LIQPROBABILITY(int I) {
    const bool cut = CPTDEPTH(I) <= LIQUECUTDEPTH;
    CPTPLROB(I) = cut ? 0.0 : Probability(CPTFOSROB(I));
    CPTPL(I) = cut ? 0.0 : Probability(CPTFOS(I));
}
