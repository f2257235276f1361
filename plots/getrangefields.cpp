/*
 * Reads low, then high. RangeRefusal checks the order only when either value changed, so an
 * unchanged range in force passes as it is.
 */
#include "plots/getrangefields.h"
#include "plots/getrangefield.h"

std::string GETRANGEFIELDS(const FieldLimits (&LIMITS)[2], double &LOW, double &HIGH) {
    const double oldLow = LOW, oldHigh = HIGH;
    std::string refusal = GETRANGEFIELD(LIMITS[0], LOW);
    if (refusal.empty()) refusal = GETRANGEFIELD(LIMITS[1], HIGH);
    if (refusal.empty() && (LOW != oldLow || HIGH != oldHigh))
        refusal = RangeRefusal(LIMITS[0], LOW, LIMITS[1], HIGH);
    return refusal;
}
