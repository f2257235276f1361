/*
 * Maps ids 1 to 43 to themselves and ids 60 to 64 to items 44 to 48; ids 44 to 59 are skipped.
 */
#include "plotdata/layoutindexfromplotid.h"

int LAYOUTINDEXFROMPLOTID(int PLOTID) {
    if (PLOTID >= 1 && PLOTID <= 43) return PLOTID;
    if (PLOTID >= 60 && PLOTID <= 64) return PLOTID - 16;
    return 0;
}
