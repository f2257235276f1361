/*
 * Zeroes values outside the range first. It then zeroes every point whose depth is at or above the
 * drill-out depth.
 */
#include "plots/applyzerorule.h"
#include "data/variables.h"
#include "plotdata/zerooutsiderange.h"

void APPLYZERORULE(std::span<float> X, double XMIN, double XMAX) {
    ZEROOUTSIDERANGE(X, XMIN, XMAX);
    for (size_t j = 0; j < X.size(); ++j)
        if (CPTDEPTH(int(j) + 1) <= DRILLOUTDEPTH) X[j] = 0.0f;
}
