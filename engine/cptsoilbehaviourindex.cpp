#include "engine/cptsoilbehaviourindex.h"
#include "data/variables.h"
#include "engine/iteratepasses.h"

#include <cmath>

namespace {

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

// The working values of a defined point.
struct Work {
    int point;
    double net, s, logF, n;
};

Work work[MAXPOINTS];
int live[MAXPOINTS];

// Gathers the defined points; the others get their fixed values at once.
int Start(int first, int last) {
    int count = 0;
    for (int I = first; I <= last; ++I) {
        const double qt = CPTQT(I) * 1000.0;
        if (CPTQC(I) <= 0.0 || qt - CPTSVE(I) <= 0.0 || qt - CPTSV(I) <= 0.0) {
            Undefined(I);
            continue;
        }
        const double s = CPTSVE(I) <= 1e-8 ? 1.0 : CPTSVE(I);
        const double logF = std::log10(CPTFR(I) <= 1e-8 ? 1.0 : CPTFR(I));
        work[count] = {I, qt - CPTSV(I), s, logF, 1.0};
        live[count] = count;
        ++count;
    }
    return count;
}

} // namespace

// Damped iteration on the stress exponent n; a point stops when n settles within 1 % or at
// the pass limit, and the stored Ic and Qtn are always recomputed from the stored n.
void CPTSOILBEHAVIOURINDEX(int first, int last) {
    const int count = Start(first, last);
    ITERATEPASSES(live, count, [](int index) {
        Work &w = work[index];
        const double ic = Evaluate(w.net, w.s, w.logF, w.n).ic;
        const double next = 0.38 * ic + 0.05 * (w.s / PAPRESSURE) - 0.15;
        const double delta = std::fabs(next - w.n) / w.n;
        w.n = (next + w.n) / 2.0;
        return delta >= 0.01;
    });
    for (int j = 0; j < count; ++j) {
        Work &w = work[j];
        if (w.n > 1.0) w.n = 1.0;
        const Normalised result = Evaluate(w.net, w.s, w.logF, w.n);
        CPTIC(w.point) = result.ic;
        CPTQTN(w.point) = result.qtn;
        CPTNN(w.point) = w.n;
    }
}
