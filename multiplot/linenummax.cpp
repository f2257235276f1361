/*
 * Finds the largest point count over records 1 to CPTFILENUM, for sizing the plot matrices.
 */
#include "multiplot/linenummax.h"
#include "data/variables.h"
#include "ui/trace.h"

#include <algorithm>
#include <limits>

int LINENUMMAX() {
    // Starting at the smallest int means that no records return that value.
    int most = std::numeric_limits<int>::min();
    for (int k = 1; k <= CPTFILENUM; ++k)
        most = std::max(most, CPTLINEALL(k));
    DebugTraceInteger("LineNumMax = ", most);
    return most;
}
