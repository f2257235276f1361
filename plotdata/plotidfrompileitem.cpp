/*
 * Maps pile items 1 to 1, 2 to 11 and 3..12 to 44..53.
 */
#include "plotdata/plotidfrompileitem.h"

int PLOTIDFROMPILEITEM(int P) {
    if (P == 1) return 1;
    if (P == 2) return 11;
    if (P >= 3 && P <= 12) return P + 41;
    return 0;
}
