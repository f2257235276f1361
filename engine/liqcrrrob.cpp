#include "engine/liqcrrrob.h"
#include "data/variables.h"

#include <cmath>

namespace {

double CleanSandCurve(double q) {
    if (q < 50.0) return 0.833 * (q / 1000.0) + 0.05;
    return 93.0 * std::pow(q / 1000.0, 3) + 0.08;
}

} // namespace

// Cyclic resistance ratio for magnitude 7.5 of point I (second method); no cut-off or cap.
void LIQCRRROB(int I) {
    const double ic = CPTIC(I);
    const double qtn = CPTQTN(I);
    if (ic >= 2.7)
        CPTCRRROB(I) = 0.053 * qtn * 0.9;
    else if (ic > 2.5)
        CPTCRRROB(I) = CleanSandCurve(6e-7 * std::pow(ic, 16.76) * qtn);
    else
        CPTCRRROB(I) = CleanSandCurve(CPTQTNCS(I));
}
