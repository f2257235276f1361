#include "engine/cptsoilbehaviourindex.h"
#include "data/variables.h"

#include <cmath>

namespace {

constexpr int PASSLIMIT = 20;

struct Normalised {
    double qtn;
    double ic;
};

Normalised Evaluate(double net, double s, double logF, double n) {
    const double qtn = (net / PAPRESSURE) * std::pow(PAPRESSURE / s, n);
    const double a = 3.47 - std::log10(qtn);
    const double b = logF + 1.22;
    return {qtn, std::sqrt(a * a + b * b)};
}

void Undefined(int I) {
    CPTIC(I) = 0.0;
    CPTQTN(I) = 0.0;
    CPTNN(I) = 1.0;
}

} // namespace

// Damped iteration on the stress exponent n; it stops when n settles within 1 % or at the
// pass limit, and the stored Ic and Qtn are always recomputed from the stored n.
void CPTSOILBEHAVIOURINDEX(int I) {
    const double qt = CPTQT(I) * 1000.0;
    if (CPTQC(I) <= 0.0 || qt - CPTSVE(I) <= 0.0 || qt - CPTSV(I) <= 0.0) {
        Undefined(I);
        return;
    }
    const double net = qt - CPTSV(I);
    const double s = CPTSVE(I) <= 1e-8 ? 1.0 : CPTSVE(I);
    const double logF = std::log10(CPTFR(I) <= 1e-8 ? 1.0 : CPTFR(I));
    double n = 1.0;
    double delta = 1.0;
    int k = 1;
    while (delta >= 0.01) {
        const double ic = Evaluate(net, s, logF, n).ic;
        const double next = 0.38 * ic + 0.05 * (s / PAPRESSURE) - 0.15;
        delta = std::fabs(next - n) / n;
        n = (next + n) / 2.0;
        if (++k >= PASSLIMIT) break;
    }
    if (n > 1.0) n = 1.0;
    const Normalised result = Evaluate(net, s, logF, n);
    CPTIC(I) = result.ic;
    CPTQTN(I) = result.qtn;
    CPTNN(I) = n;
}
