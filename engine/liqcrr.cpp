/*
 * Computes the first method's cyclic resistance for a range of points. The magnitude scaling
 * factor is worked out once. For each point the overburden correction, the magnitude 7.5
 * resistance from qc1Ncs and their product, capped at 4, are then stored.
 */
#include "engine/liqcrr.h"
#include "data/variables.h"

#include <cmath>

namespace {

double MagnitudeScalingFactor() {
    const double msf = 6.9 * std::exp(-MAGNITUDE / 4.0) - 0.058;
    // At magnitude 7.5 this gives 6.9 × e^-1.875 - 0.058 ≈ 1.00; below a magnitude of about 5.25
    // the cap of 1.8 applies.
    return msf > 1.8 ? 1.8 : msf;
}

double OverburdenCorrection(double qc1ncs, double sve0) {
    double csigma = 1.0 / (37.3 - 8.27 * std::pow(qc1ncs, 0.264));
    // A Cσ outside (0, 0.3] is set to 0.3, which bounds how fast Kσ falls with stress.
    if (csigma > 0.3 || csigma <= 0.0) csigma = 0.3;
    const double ksigma = sve0 > 1e-8 ? 1.0 - csigma * std::log(sve0 / PAPRESSURE) : 1.1;
    return ksigma > 1.1 ? 1.1 : ksigma;
}

double ResistanceAt75(double q) {
    const double crre = std::exp(q / 113.0 + std::pow(q / 1000.0, 2) - std::pow(q / 140.0, 3) +
                                 std::pow(q / 137.0, 4) - 2.8);
    return crre >= 4.0 ? 4.0 : crre;
}

// Magnitude scaling, overburden correction and cyclic resistance of point I (first method).
void Resistance(int I, double msf) {
    const bool negative = CPTQC(I) < 0.0;
    const double qc1ncs = CPTQC1NCS(I);
    CPTMSF(I) = msf;
    CPTKSIGMA(I) = OverburdenCorrection(qc1ncs, CPTSVE0(I));
    CPTCRRE(I) = negative ? 4.0 : ResistanceAt75(qc1ncs);
    double crr = 4.0;
    if (CPTIC(I) < DEFAULTIC && !negative) crr = CPTCRRE(I) * CPTMSF(I) * CPTKSIGMA(I);
    if (crr >= 4.0) crr = 4.0;
    CPTCRR(I) = CPTDEPTH(I) <= LIQUECUTDEPTH ? 0.0 : crr;
}

} // namespace

// The magnitude scaling factor is the same at every point.
void LIQCRR(int first, int last) {
    const double msf = MagnitudeScalingFactor();
    for (int I = first; I <= last; ++I)
        Resistance(I, msf);
}
