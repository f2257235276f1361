/*
 * Maps codes 29..33 to 60..64. That test comes first because the range 1..43 also contains those
 * codes.
 */
#include "plotdata/plotidfromsingleplotcode.h"

int PLOTIDFROMSINGLEPLOTCODE(int CODE) {
    if (CODE >= 29 && CODE <= 33) return CODE + 31;
    if (CODE >= 1 && CODE <= 43) return CODE;
    return 0;
}
