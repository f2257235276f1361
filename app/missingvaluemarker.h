#pragma once
#include <cmath>
// Whether a value, as read from a file before any unit factor, is one of the markers that
// soundings write for a missing value: 9999, 99999 or 999999, either sign, in any number form
// that reads as exactly that number. In a kPa column or as a depth some fall within the point
// limits, so they are told apart by what was written, not by what it converts to. Inline, as
// the import asks it of every value it reads.
inline bool MISSINGVALUEMARKER(double written) {
    const double magnitude = std::fabs(written);
    return magnitude >= 9999.0 &&
           (magnitude == 9999.0 || magnitude == 99999.0 || magnitude == 999999.0);
}
