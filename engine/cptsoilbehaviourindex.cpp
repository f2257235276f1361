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

// One run's working values: its points, the live ones, and Qtn and its log10 at the n in
// force, in the order of the points handed to Evaluate.
struct Scratch {
    Work work[MAXPOINTS];
    int live[MAXPOINTS];
    double base[MAXPOINTS], exponent[MAXPOINTS], qtn[MAXPOINTS], logqtn[MAXPOINTS];
};

// Gathers the defined points; the others get their fixed values at once.
int Start(Scratch &run, int first, int last) {
    int count = 0;
    for (int I = first; I <= last; ++I) {
        const double qt = CPTQT(I) * 1000.0;
        if (CPTQC(I) <= 0.0 || qt - CPTSVE(I) <= 0.0 || qt - CPTSV(I) <= 0.0) {
            Undefined(I);
            continue;
        }
        const double s = CPTSVE(I) <= 1e-8 ? 1.0 : CPTSVE(I);
        const double logF = std::log10(CPTFR(I) <= 1e-8 ? 1.0 : CPTFR(I));
        run.work[count] = {
            I, (qt - CPTSV(I)) / PAPRESSURE, PAPRESSURE / s, s / PAPRESSURE, logF + 1.22, 1.0};
        run.live[count] = count;
        ++count;
    }
    return count;
}

void Evaluate(Scratch &run, const int *points, int count) {
    for (int j = 0; j < count; ++j) {
        run.base[j] = run.work[points[j]].ratio;
        run.exponent[j] = run.work[points[j]].n;
    }
    POWARRAY(run.base, run.exponent, run.qtn, count);
    for (int j = 0; j < count; ++j)
        run.qtn[j] *= run.work[points[j]].net;
    LOG10ARRAY(run.qtn, run.logqtn, count);
}

double Ic(const Scratch &run, int j, const Work &w) {
    const double a = 3.47 - run.logqtn[j];
    return std::sqrt(a * a + w.b * w.b);
}

} // namespace

// Damped iteration on the stress exponent n; a point stops when n settles within 1 % or at
// the pass limit, and the stored Ic and Qtn are always recomputed from the stored n.
void CPTSOILBEHAVIOURINDEX(int first, int last) {
    Scratch run;
    const int count = Start(run, first, last);
    ITERATEPASSES(
        run.live, count, [&run](const int *points, int n) { Evaluate(run, points, n); },
        [&run](int j, int index) {
            Work &w = run.work[index];
            const double next = 0.38 * Ic(run, j, w) + 0.05 * w.stress - 0.15;
            const double delta = std::fabs(next - w.n) / w.n;
            w.n = (next + w.n) / 2.0;
            return delta >= 0.01;
        });
    for (int j = 0; j < count; ++j) {
        if (run.work[j].n > 1.0) run.work[j].n = 1.0;
        run.live[j] = j;
    }
    Evaluate(run, run.live, count);
    for (int j = 0; j < count; ++j) {
        const Work &w = run.work[j];
        CPTIC(w.point) = Ic(run, j, w);
        CPTQTN(w.point) = run.qtn[j];
        CPTNN(w.point) = w.n;
    }
}
