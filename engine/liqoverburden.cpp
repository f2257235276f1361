#include "engine/liqoverburden.h"
#include "data/variables.h"

#include <cmath>

namespace {

double OverburdenFactor(double sve0, double m) {
    const double cn = sve0 > 1e-8 ? std::pow(PAPRESSURE / sve0, m) : 1.7;
    return cn >= 1.7 ? 1.7 : cn;
}

// The fines term of the increment, which depends on the fines content only.
double FinesFactor(double fc) {
    const double r = 15.7 / (fc + 2.0);
    return std::exp(1.63 - 9.7 / (fc + 2.0) - r * r);
}

} // namespace

// Overburden correction of point I: CN and its exponent m iterated with the fines increment
// always applied; the Ic cut-off only removes the increment from the final values.
void LIQOVERBURDEN(int I) {
    if (CPTQC(I) < 0.0) {
        CPTCN(I) = 0.0;
        CPTCM(I) = 0.0;
        CPTQC1N(I) = 0.0;
        CPTDQC1N(I) = 0.0;
        CPTQC1NCS(I) = 0.0;
        return;
    }
    const double sve0 = CPTSVE0(I);
    const double qt = CPTQT(I) * 1000.0 / PAPRESSURE;
    const double fines = FinesFactor(CPTFC(I));
    double nn = 0.5;
    double dn = 1.0;
    for (int k = 1; dn >= 0.01;) {
        const double qc1n = OverburdenFactor(sve0, nn) * qt;
        const double qc1ncs = qc1n + (11.9 + qc1n / 14.6) * fines;
        const double tempnn = 1.338 - 0.249 * std::pow(qc1ncs, 0.264);
        dn = std::fabs(tempnn - nn) / nn;
        nn = (nn + tempnn) / 2.0;
        if (++k >= 20) break;
    }
    const double cn = OverburdenFactor(sve0, nn);
    const double qc1n = cn * qt;
    const double dqc1n = CPTIC(I) >= DEFAULTIC ? 0.0 : (11.9 + qc1n / 14.6) * fines;
    CPTCN(I) = cn;
    CPTCM(I) = nn;
    CPTQC1N(I) = qc1n;
    CPTDQC1N(I) = dqc1n;
    CPTQC1NCS(I) = qc1n + dqc1n;
}
