#include "engine/cptconsolidation.h"
#include "data/variables.h"

#include <cmath>

namespace {

bool Coarse(int zone) {
    return zone >= 5 && zone <= 8;
}

// Circular second moment whatever the section; Es (MPa) and Ep are divided as stored.
double SubgradeModulus(double es) {
    const double d = PILESECTIONDATA(2);
    const double d4 = d * d * d * d;
    const double ip = 3.1415926 * d4 * 0.015625;
    const double r = (es * d4) / (PILESECTIONDATA(1) * ip);
    return (0.65 / d) * std::pow(r, 1.0 / 12.0) * (es / 0.91);
}

// A negative stress or modulus has no real power; such a point gets no pressure, nor does
// an undefined modulus (0 x infinity for an extreme qc). The factor of the atmospheric
// pressure, 0.101 * pa^0.102, is the same at every point.
double PreconsolidationPressure(double factor, double g0, double sve) {
    if (!(g0 >= 0.0) || sve < 0.0) return 0.0;
    return factor * std::pow(1000.0 * g0, 0.478) * std::pow(sve, 0.42);
}

} // namespace

void CPTCONSOLIDATION(int first, int last) {
    const double factor = 0.101 * std::pow(PAPRESSURE, 0.102);
    for (int I = first; I <= last; ++I) {
        CPTKSSPRING(I) = SubgradeModulus(CPTES(I));
        CPTPC(I) = PreconsolidationPressure(factor, CPTG0(I), CPTSVE(I));
        const bool coarse = Coarse(CPTSBTN(I));
        CPTCOHESION(I) = coarse ? 0.0 : 0.02 * CPTPC(I);
        CPTCV(I) = coarse ? 0.0 : 31536000000.0 * CPTKS(I) * CPTMS(I) / GAMMAWATER;
    }
}
