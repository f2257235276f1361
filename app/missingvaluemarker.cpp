/*
 * Unit-blind check: true for magnitudes of 9999, 99999 or 999999, with either sign.
 */
#include "app/missingvaluemarker.h"

#include <cmath>

bool MISSINGVALUEMARKER(double written) {
    const double magnitude = std::fabs(written);
    return magnitude == 9999.0 || magnitude == 99999.0 || magnitude == 999999.0;
}
