#include "engine/liqfos.h"
#include "data/variables.h"

#include <algorithm>
#include <cmath>

namespace {

bool Assessed(int I) {
    return CPTIC(I) < DEFAULTIC && CPTQC(I) >= 0.0;
}

double FactorOfSafety(int I) {
    if (!Assessed(I) || CPTCSR(I) == 0.0) return 2.0;
    const double fs = CPTCRR(I) / CPTCSR(I);
    return fs >= 2.0 ? 2.0 : fs;
}

double FactorOfSafetyRob(int I, double msf) {
    if (!Assessed(I) || CPTCSRROB(I) == 0.0) return 2.0;
    return std::min(CPTCRRROB(I) * msf / CPTCSRROB(I), 2.0);
}

} // namespace

// Factor of safety against liquefaction by both methods; excavated points get 0. The second
// method's magnitude scaling factor is the same at every point.
void LIQFOS(int first, int last) {
    const double msf = 174.0 / std::pow(MAGNITUDE, 2.56);
    for (int I = first; I <= last; ++I) {
        const bool cut = CPTDEPTH(I) <= LIQUECUTDEPTH;
        CPTFOS(I) = cut ? 0.0 : FactorOfSafety(I);
        CPTFOSROB(I) = cut ? 0.0 : FactorOfSafetyRob(I, msf);
    }
}
