/*
 * Maps layout items 1..43 to themselves and items 44..48 to plot ids 60..64.
 */
#include "plotdata/plotidfromlayoutindex.h"

int PLOTIDFROMLAYOUTINDEX(int M) {
    if (M >= 1 && M <= 43) return M;
    if (M >= 44 && M <= 48) return M + 16;
    return 0;
}
