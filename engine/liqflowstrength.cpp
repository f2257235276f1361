#include "engine/liqflowstrength.h"
#include "data/variables.h"

namespace {

// Coarse-grained zones have no peak undrained strength.
double PeakStrengthRatio(int I) {
    const int zone = CPTSBTN(I);
    if (zone >= 5 && zone < 9) return 0.0;
    return CPTQQT(I) / NKT;
}

// The ratio's denominator vanishes at a Qtn,cs of about 70.27, so the resistance is held at 70.
double LiquefiedStrengthRatio(double qtncs) {
    double q = qtncs;
    if (q <= 0.0)
        q = 0.0;
    else if (q > 70.0)
        q = 70.0;
    return (0.02199 - 0.0003124 * q) / (1.0 - 0.02676 * q + 0.0001783 * q * q);
}

} // namespace

// Peak and liquefied undrained strength ratios of point I, and the liquefied strength.
void LIQFLOWSTRENGTH(int I) {
    CPTPEAKSURATIO(I) = PeakStrengthRatio(I);
    CPTLIQUEFSURATIO(I) = LiquefiedStrengthRatio(CPTQTNCS(I));
    CPTLIQUEFSU(I) = CPTLIQUEFSURATIO(I) * CPTSVE(I);
}
