#include "engine/cptsoilbehaviourindex.h"
#include "data/variables.h"
#include "engine/iteratepasses.h"
#include "engine/vectormaths.h"

#include <cmath>

namespace {

void Undefined(int I) {
    CPTIC(I) = 0.0;
    CPTQTN(I) = 0.0;
    CPTNN(I) = 1.0;
}

// The working values of a defined point: its net resistance over pa, pa over its effective
// stress (the base of the stress term), that stress over pa, the friction term of Ic and n.
struct Work {
    int point;
    double net, ratio, stress, b, n;
};

Work work[MAXPOINTS];
int live[MAXPOINTS];
// Qtn and its log10 at the n in force, in the order of the points handed to Evaluate.
double base[MAXPOINTS], exponent[MAXPOINTS], qtn[MAXPOINTS], logqtn[MAXPOINTS];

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
        work[count] = {
            I, (qt - CPTSV(I)) / PAPRESSURE, PAPRESSURE / s, s / PAPRESSURE, logF + 1.22, 1.0};
        live[count] = count;
        ++count;
    }
    return count;
}

void Evaluate(const int *points, int count) {
    for (int j = 0; j < count; ++j) {
        base[j] = work[points[j]].ratio;
        exponent[j] = work[points[j]].n;
    }
    POWARRAY(base, exponent, qtn, count);
    for (int j = 0; j < count; ++j)
        qtn[j] *= work[points[j]].net;
    LOG10ARRAY(qtn, logqtn, count);
}

double Ic(int j, const Work &w) {
    const double a = 3.47 - logqtn[j];
    return std::sqrt(a * a + w.b * w.b);
}

} // namespace

// Damped iteration on the stress exponent n; a point stops when n settles within 1 % or at
// the pass limit, and the stored Ic and Qtn are always recomputed from the stored n.
void CPTSOILBEHAVIOURINDEX(int first, int last) {
    const int count = Start(first, last);
    ITERATEPASSES(live, count, Evaluate, [](int j, int index) {
        Work &w = work[index];
        const double next = 0.38 * Ic(j, w) + 0.05 * w.stress - 0.15;
        const double delta = std::fabs(next - w.n) / w.n;
        w.n = (next + w.n) / 2.0;
        return delta >= 0.01;
    });
    for (int j = 0; j < count; ++j) {
        if (work[j].n > 1.0) work[j].n = 1.0;
        live[j] = j;
    }
    Evaluate(live, count);
    for (int j = 0; j < count; ++j) {
        const Work &w = work[j];
        CPTIC(w.point) = Ic(j, w);
        CPTQTN(w.point) = qtn[j];
        CPTNN(w.point) = w.n;
    }
}
