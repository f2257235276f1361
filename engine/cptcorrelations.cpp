/*
 * Derives steps 11-16 for one point from its Ic, qt, stresses and SBTn zone. G0 needs the unit
 * weight and Vs, so it is computed after both.
 */
#include "engine/cptcorrelations.h"
#include "data/variables.h"

#include <climits>
#include <cmath>

namespace {

void ShearWaveVelocity(int I) {
    const double alpha = std::pow(10.0, 0.55 * CPTIC(I) + 1.68);
    // A net resistance of zero or less gives Vs 0 instead of the root of a negative number.
    const double net = CPTQT(I) * 1000.0 - CPTSV(I);
    CPTVS(I) = net > 0.0 ? std::sqrt(alpha * net / PAPRESSURE) : 0.0;
}

// Truncated toward zero; NaN and values beyond the integer range cannot be converted as
// they stand.
int TruncatedCount(double x) {
    if (std::isnan(x)) return 0;
    // Clamping keeps the conversion defined: 3e9 gives INT_MAX and NaN gives 0.
    if (x >= double(INT_MAX)) return INT_MAX;
    if (x <= double(INT_MIN)) return INT_MIN;
    return int(x);
}

void SptBlowCount(int I) {
    const double qn = CPTQT(I) * 1000.0 / PAPRESSURE;
    // With Ic 2, the divisor is 10^(1.1268 - 0.5634), about 3.66.
    const double n60 = CPTSBTN(I) == 1 ? 0.5 * qn : qn / std::pow(10.0, 1.1268 - 0.2817 * CPTIC(I));
    CPTN60(I) = TruncatedCount(n60);
}

void UnitWeight(int I) {
    const double fr = CPTFR(I);
    const double qt = CPTQT(I);
    // Both logs need positive arguments, so a point with no such values gets a gamma of 0, and its
    // G0 is then 0 too.
    if (!(fr > 1e-8 && qt > 1e-8)) {
        CPTGAMMA(I) = 0.0;
        return;
    }
    CPTGAMMA(I) =
        GAMMAWATER * (0.27 * std::log10(fr) + 0.36 * std::log10(qt * 1000.0 / PAPRESSURE) + 1.236);
}

void Permeability(int I) {
    const double ic = CPTIC(I);
    // Ic 0, the value of an undefined point, gives a permeability of 0.
    if (ic > 0.0 && ic <= 3.27) {
        CPTKS(I) = std::pow(10.0, 0.952 - 3.04 * ic);
        return;
    }
    CPTKS(I) = ic > 3.27 ? std::pow(10.0, -4.52 - 1.37 * ic) : 0.0;
}

void PorePressureRatio(int I) {
    const double net = CPTQT(I) * 1000.0 - CPTSV(I);
    CPTBQ(I) = net > 1e-8 ? (CPTFU(I) - CPTWU0(I)) / net : 0.0;
}

} // namespace

void CPTCORRELATIONS(int I) {
    ShearWaveVelocity(I);
    SptBlowCount(I);
    UnitWeight(I);
    CPTG0(I) = 0.001 * (CPTGAMMA(I) / GAMMAWATER) * CPTVS(I) * CPTVS(I);
    Permeability(I);
    PorePressureRatio(I);
}
