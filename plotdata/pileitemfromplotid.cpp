/*
 * Id 1 is item 1, id 11 is item 2, and ids 44 to 53 are items 3 to 12.
 */
#include "plotdata/pileitemfromplotid.h"

int PILEITEMFROMPLOTID(int PLOTID) {
    if (PLOTID == 1) return 1;
    if (PLOTID == 11) return 2;
    if (PLOTID >= 44 && PLOTID <= 53) return PLOTID - 41;
    return 0;
}
