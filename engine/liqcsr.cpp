#include "engine/liqcsr.h"
#include "data/variables.h"

#include <cmath>

namespace {

double RdBoulangerIdriss(double z) {
    const double alpha = -1.012 - 1.126 * std::sin(z / 11.73 + 5.133);
    const double beta = 0.106 + 0.118 * std::sin(z / 11.28 + 5.142);
    return std::exp(alpha + beta * MAGNITUDE);
}

double RdRobertson(double z) {
    if (z < 9.15) return 1.0 - 0.00765 * z;
    if (z < 23.0) return 1.174 - 0.0267 * z;
    if (z < 30.0) return 0.744 - 0.008 * z;
    return 0.5;
}

// Excavated points carry no cyclic stress, whatever the stresses say.
double CyclicStressRatio(int I, double rd) {
    if (CPTDEPTH(I) <= LIQUECUTDEPTH) return 0.0;
    const double sve0 = CPTSVE0(I);
    if (sve0 > 1e-8) return 0.65 * CPTSV0(I) * AMAX * rd / sve0;
    return 0.0;
}

} // namespace

// Stress reduction factor and cyclic stress ratio of point I, by both methods.
void LIQCSR(int I) {
    const double z = CPTDEPTH(I);
    CPTRD(I) = RdBoulangerIdriss(z);
    CPTRDROB(I) = RdRobertson(z);
    CPTCSR(I) = CyclicStressRatio(I, CPTRD(I));
    CPTCSRROB(I) = CyclicStressRatio(I, CPTRDROB(I));
}
