#include "engine/liqstateparameter.h"
#include "data/variables.h"

#include <cmath>

// State parameter of point I from its clean-sand normalised resistance.
void LIQSTATEPARAMETER(int I) {
    const double qtncs = CPTQTNCS(I);
    CPTPSI(I) = qtncs > 1e-8 ? 0.56 - 0.33 * std::log10(qtncs) : 0.0;
}
