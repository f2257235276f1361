#include "engine/liqcleansand.h"
#include "data/variables.h"

#include <cmath>

// Clean-sand correction factor Kc and the clean-sand normalised resistance Qtn,cs of point I.
void LIQCLEANSAND(int I) {
    const double ic = CPTIC(I);
    double kc = 1.0;
    if (ic > 1.64)
        kc = 5.581 * std::pow(ic, 3) - 0.403 * std::pow(ic, 4) - 21.63 * ic * ic + 33.75 * ic -
             17.88;
    CPTKC(I) = kc;
    CPTQTNCS(I) = kc * CPTQTN(I);
}
