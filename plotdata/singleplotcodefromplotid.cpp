/*
 * Gives plot ids 60..64 codes 29..33. Plot ids 29..33 and 44..59 get 0.
 */
#include "plotdata/singleplotcodefromplotid.h"

int SINGLEPLOTCODEFROMPLOTID(int PLOTID) {
    if (PLOTID >= 60 && PLOTID <= 64) return PLOTID - 31;
    if (PLOTID >= 1 && PLOTID <= 28) return PLOTID;
    if (PLOTID >= 34 && PLOTID <= 43) return PLOTID;
    return 0;
}
