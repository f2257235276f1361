#include "pile/pileaxlsettlefleming.h"

#include <cmath>
#include <numbers>

namespace {

// The larger root of FF s^2 + GG s + HH = 0 (FF < 0, HH >= 0: the non-negative one).
double RigidSettlement(double FF, double GG, double HH) {
    const double root = std::sqrt(GG * GG - 4.0 * FF * HH);
    const double DT1 = (-GG + root) / (2.0 * FF);
    const double DT2 = (-GG - root) / (2.0 * FF);
    return DT2 < DT1 ? DT1 : DT2;
}

// While the shaft alone can carry the load, only the effective length KE L shortens; beyond
// it the whole length carries the excess.
double ElasticShortening(double PT, double US, double KE, double L, double D, double EP) {
    const double stiffness = std::numbers::pi * D * D * EP;
    if (US >= PT) return 4.0 * PT * KE * L / stiffness;
    return 4.0 * (PT * L - L * US * (1.0 - KE)) / stiffness;
}

} // namespace

void PILEAXLSETTLEFLEMING(int NLOAD, double MS, double KE, double EB, double D, double L, double E,
                          double US, double UB, double *VTOP, double *VDISP) {
    const double EBASE = EB / 1000.0, EP = E / 1000.0;
    const double share = double(0.95f);
    const double AA = US, BB = D * EBASE * UB, CC = MS * D, DD = 0.6 * UB, EE = D * EBASE;
    for (int i = 1; i <= NLOAD; ++i) {
        const double PT = (US + UB) * share * double(i - 1) / double(NLOAD - 1);
        const double FF = EE * PT - AA * EE - BB;
        const double GG = DD * PT + EE * CC * PT - AA * DD - BB * CC;
        const double HH = CC * DD * PT;
        VTOP[i - 1] = PT;
        VDISP[i - 1] = RigidSettlement(FF, GG, HH) + ElasticShortening(PT, US, KE, L, D, EP);
    }
}
