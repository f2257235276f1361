#include "engine/liqoverburden.h"
#include "data/variables.h"
#include "engine/iteratepasses.h"
#include "engine/vectormaths.h"

#include <cmath>

namespace {

// The fines term of the increment, which depends on the fines content only.
double FinesFactor(double fc) {
    const double r = 15.7 / (fc + 2.0);
    return std::exp(1.63 - 9.7 / (fc + 2.0) - r * r);
}

// The working values of a point with qc of 0 or more: whether it has an effective stress to
// correct for, pa over that stress, qt over pa, the fines term and the exponent m.
struct Work {
    int point;
    bool stressed;
    double ratio, qt, fines, nn;
};

// One run's working values: its points, the live ones, and CN at the m in force, then
// qc1Ncs and its power, in the order of the points handed over.
struct Scratch {
    Work work[MAXPOINTS];
    int live[MAXPOINTS];
    double base[MAXPOINTS], exponent[MAXPOINTS], cn[MAXPOINTS], qc1ncs[MAXPOINTS];
    double power[MAXPOINTS], power0264[MAXPOINTS];
};

// Gathers the points to iterate; a negative qc gets zeros at once.
int Start(Scratch &run, int first, int last) {
    int count = 0;
    for (int I = first; I <= last; ++I) {
        if (CPTQC(I) < 0.0) {
            CPTCN(I) = 0.0;
            CPTCM(I) = 0.0;
            CPTQC1N(I) = 0.0;
            CPTDQC1N(I) = 0.0;
            CPTQC1NCS(I) = 0.0;
            continue;
        }
        const double sve0 = CPTSVE0(I);
        const bool stressed = sve0 > 1e-8;
        run.work[count] = {I,
                           stressed,
                           stressed ? PAPRESSURE / sve0 : 1.0,
                           CPTQT(I) * 1000.0 / PAPRESSURE,
                           FinesFactor(CPTFC(I)),
                           0.5};
        run.live[count] = count;
        run.power0264[count] = 0.264;
        ++count;
    }
    return count;
}

// CN of each point, capped at 1.7, which it also is without an effective stress.
void OverburdenFactors(Scratch &run, const int *points, int count) {
    for (int j = 0; j < count; ++j) {
        run.base[j] = run.work[points[j]].ratio;
        run.exponent[j] = run.work[points[j]].nn;
    }
    POWARRAY(run.base, run.exponent, run.cn, count);
    for (int j = 0; j < count; ++j) {
        const double c = run.work[points[j]].stressed ? run.cn[j] : 1.7;
        run.cn[j] = c >= 1.7 ? 1.7 : c;
    }
}

void Prepare(Scratch &run, const int *points, int count) {
    OverburdenFactors(run, points, count);
    for (int j = 0; j < count; ++j) {
        const Work &w = run.work[points[j]];
        const double qc1n = run.cn[j] * w.qt;
        run.qc1ncs[j] = qc1n + (11.9 + qc1n / 14.6) * w.fines;
    }
    POWARRAY(run.qc1ncs, run.power0264, run.power, count);
}

void Store(const Scratch &run, int j, const Work &w) {
    const int I = w.point;
    const double qc1n = run.cn[j] * w.qt;
    const double dqc1n = CPTIC(I) >= DEFAULTIC ? 0.0 : (11.9 + qc1n / 14.6) * w.fines;
    CPTCN(I) = run.cn[j];
    CPTCM(I) = w.nn;
    CPTQC1N(I) = qc1n;
    CPTDQC1N(I) = dqc1n;
    CPTQC1NCS(I) = qc1n + dqc1n;
}

} // namespace

// Overburden correction: CN and its exponent m iterated with the fines increment always
// applied; the Ic cut-off only removes the increment from the final values.
void LIQOVERBURDEN(int first, int last) {
    Scratch run;
    const int count = Start(run, first, last);
    ITERATEPASSES(
        run.live, count, [&run](const int *points, int n) { Prepare(run, points, n); },
        [&run](int j, int index) {
            Work &w = run.work[index];
            const double tempnn = 1.338 - 0.249 * run.power[j];
            const double dn = std::fabs(tempnn - w.nn) / w.nn;
            w.nn = (w.nn + tempnn) / 2.0;
            return dn >= 0.01;
        });
    for (int j = 0; j < count; ++j)
        run.live[j] = j;
    OverburdenFactors(run, run.live, count);
    for (int j = 0; j < count; ++j)
        Store(run, j, run.work[j]);
}
