#include "engine/liqoverburden.h"
#include "data/variables.h"
#include "engine/iteratepasses.h"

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

// The working values of a point with qc of 0 or more.
struct Work {
    int point;
    double sve0, qt, fines, nn;
};

Work work[MAXPOINTS];
int live[MAXPOINTS];

// Gathers the points to iterate; a negative qc gets zeros at once.
int Start(int first, int last) {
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
        work[count] = {I, CPTSVE0(I), CPTQT(I) * 1000.0 / PAPRESSURE, FinesFactor(CPTFC(I)), 0.5};
        live[count] = count;
        ++count;
    }
    return count;
}

void Store(const Work &w) {
    const int I = w.point;
    const double cn = OverburdenFactor(w.sve0, w.nn);
    const double qc1n = cn * w.qt;
    const double dqc1n = CPTIC(I) >= DEFAULTIC ? 0.0 : (11.9 + qc1n / 14.6) * w.fines;
    CPTCN(I) = cn;
    CPTCM(I) = w.nn;
    CPTQC1N(I) = qc1n;
    CPTDQC1N(I) = dqc1n;
    CPTQC1NCS(I) = qc1n + dqc1n;
}

} // namespace

// Overburden correction: CN and its exponent m iterated with the fines increment always
// applied; the Ic cut-off only removes the increment from the final values.
void LIQOVERBURDEN(int first, int last) {
    const int count = Start(first, last);
    ITERATEPASSES(live, count, [](int index) {
        Work &w = work[index];
        const double qc1n = OverburdenFactor(w.sve0, w.nn) * w.qt;
        const double qc1ncs = qc1n + (11.9 + qc1n / 14.6) * w.fines;
        const double tempnn = 1.338 - 0.249 * std::pow(qc1ncs, 0.264);
        const double dn = std::fabs(tempnn - w.nn) / w.nn;
        w.nn = (w.nn + tempnn) / 2.0;
        return dn >= 0.01;
    });
    for (int j = 0; j < count; ++j)
        Store(work[j]);
}
