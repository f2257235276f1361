#pragma once
#include "app/importunitfactor.h"

#include <cmath>
// Whether a value of kind, as read from a file in unit before any unit factor, is one of the
// markers that soundings write for a missing value: 9999, 99999 or 999999, either sign, in any
// number form that reads as exactly that number. In a kPa column or as a depth some fall
// within the point limits, so they are told apart by what was written, not by what it converts
// to. A qc of 9999 kPa is none: it is 9.999 MPa, which a log in 1 kPa steps passes on its way
// beyond 10 MPa. Inline, as the import asks it of every value it reads.
inline bool MISSINGVALUEMARKER(PointValue kind, int unit, double written) {
    const double magnitude = std::fabs(written);
    if (magnitude < 9999.0) return false;
    if (magnitude != 9999.0) return magnitude == 99999.0 || magnitude == 999999.0;
    return written < 0.0 || kind != POINTQC || unit != IMPORTKPA;
}
