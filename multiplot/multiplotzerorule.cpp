/*
 * Zeroes, set by set, the drawn values that fall outside the x range.
 */
#include "multiplot/multiplotzerorule.h"
#include "plotdata/zerooutsiderange.h"

#include <algorithm>

void MULTIPLOTZERORULE(MultiPlotData &DATA, float MINX, float MAXX) {
    for (int i = 1; i <= DATA.NSETS; ++i) {
        // A count of 0 or less skips the set, and a count above LINENUMMAX is cut to the column's
        // rows.
        const int n = std::min(DATA.PLOTNUM[static_cast<size_t>(i - 1)], DATA.LINENUMMAX);
        if (n > 0) ZEROOUTSIDERANGE(std::span(&DATA.X(1, i), static_cast<size_t>(n)), MINX, MAXX);
    }
}
