#include "engine/cptnormalisation.h"
#include "data/variables.h"

namespace {

void NormalisedConeResistance(int I) {
    if (CPTQC(I) < 0.0) {
        CPTQQT(I) = 0.0;
        return;
    }
    const double s = CPTSVE(I) <= 1e-8 ? 1.0 : CPTSVE(I);
    const double qt1 = (CPTQT(I) * 1000.0 - CPTSV(I)) / s;
    CPTQQT(I) = qt1 > 0.0 ? qt1 : 0.0;
}

// A net resistance of zero or less has no friction ratio: dividing by it gives Inf or a
// sign flip that later steps would carry into the unit weight and the moduli.
void NormalisedFrictionRatio(int I) {
    const double net = CPTQT(I) * 1000.0 - CPTSV(I);
    if (CPTQC(I) <= 0.0 || net <= 0.0) {
        CPTFR(I) = 0.0;
        return;
    }
    const double fr = 100.0 * CPTFS(I) / net;
    CPTFR(I) = fr > 0.0 ? fr : 0.0;
}

} // namespace

void CPTNORMALISATION(int I) {
    NormalisedConeResistance(I);
    NormalisedFrictionRatio(I);
}
