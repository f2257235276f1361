/*
 * Derives strength and stiffness values of one point from values already stored for it (Bq, Qtn,
 * Ic, SBTn zone, stresses) and writes each into its point array. CPTSTRENGTH must store the
 * friction angle and the overconsolidation ratio before the stress ratio, because StressRatio
 * reads both back. Zones 5-8 take the coarse-grained branch and every other zone the fine-grained
 * one.
 */
#include "engine/cptstrength.h"
#include "data/variables.h"

#include <cmath>
#include <numbers>

namespace {

// Coefficients carried over from single-precision constants.
constexpr double BQCOEFFICIENT = double(0.336f);
constexpr double ICCOEFFICIENT = double(0.55f);

bool Coarse(int zone) {
    return zone >= 5 && zone <= 8;
}

double SandFrictionAngle(double qtn) {
    return qtn > 1e-8 ? 17.6 + 11.0 * std::log10(qtn) : 0.0;
}

double FrictionAngle(int I) {
    const double bq = CPTBQ(I);
    // Coarse zones, and any Bq outside 0.1 to 1, use the sand relation: a Qtn of 100 gives 17.6 +
    // 11 × 2 = 39.6 degrees.
    if (Coarse(CPTSBTN(I)) || bq < 0.1 || bq >= 1.0) return SandFrictionAngle(CPTQTN(I));
    const double qt1 = CPTQQT(I);
    if (qt1 <= 1e-8) return 0.0;
    return 29.5 * std::pow(bq, 0.121) * (0.256 + BQCOEFFICIENT * bq + std::log10(qt1));
}

double OverconsolidationRatio(int I) {
    const int zone = CPTSBTN(I);
    // Zones 1-4 and zones 9 and above get 0.33 Qtn; zone 0 or below and the coarse zones 5-8 get
    // 0.
    if (zone < 5) return zone > 0 ? 0.33 * CPTQTN(I) : 0.0;
    return zone < 9 ? 0.0 : 0.33 * CPTQTN(I);
}

double StressRatio(int I) {
    const double s = std::sin(CPTPHI(I) * std::numbers::pi / 180.0);
    if (Coarse(CPTSBTN(I))) return 1.0 - s;
    return (1.0 - s) * std::pow(CPTOCR(I), s);
}

double FinesContent(double ic) {
    // The result is held between 0 and 100: an Ic of 2.0 gives 23, an Ic of 3.0 gives 103 and so
    // 100.
    const double fc = 80.0 * ic - 137.0;
    if (fc >= 100.0) return 100.0;
    return fc <= 0.0 ? 0.0 : fc;
}

double ConstrainedModulus(int I, double net) {
    if (net <= 1e-8) return 0.0;
    const double ic = CPTIC(I);
    const double qt1 = CPTQQT(I);
    const double alpha =
        ic <= 2.2 ? 0.0188 * std::pow(10.0, ICCOEFFICIENT * ic + 1.68) : (qt1 < 14.0 ? qt1 : 14.0);
    return alpha * net * 0.001;
}

void FineGrained(int I, double net) {
    CPTDR(I) = 0.0;
    CPTSU(I) = net >= 0.0 ? net / NKT : 0.0;
    CPTST(I) = CPTFR(I) > 1e-8 ? 7.0 / CPTFR(I) : 0.0;
}

void CoarseGrained(int I) {
    CPTDR(I) = 100.0 * std::sqrt(CPTQTN(I) / 350.0);
    CPTSU(I) = 0.0;
    CPTST(I) = 0.0;
}

} // namespace

void CPTSTRENGTH(int I) {
    const double net = CPTQT(I) * 1000.0 - CPTSV(I);
    const double phi = FrictionAngle(I);
    CPTPHI(I) = phi <= 0.0 ? 0.0 : phi;
    CPTOCR(I) = OverconsolidationRatio(I);
    // StressRatio reads CPTPHI and CPTOCR back, so both must already be stored.
    CPTK0(I) = StressRatio(I);
    if (Coarse(CPTSBTN(I)))
        CoarseGrained(I);
    else
        FineGrained(I, net);
    CPTFC(I) = FinesContent(CPTIC(I));
    const double alphaE = 0.015 * std::pow(10.0, 0.55 * CPTIC(I) + 1.68);
    CPTES(I) = net >= 0.0 ? alphaE * net * 0.001 : 0.0;
    CPTMS(I) = ConstrainedModulus(I, net);
}
