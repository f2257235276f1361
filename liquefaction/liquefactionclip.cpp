/*
 * CRR values are held at XMAX before the shared zero rule, so they stay drawn at the edge instead
 * of being zeroed.
 */
#include "liquefaction/liquefactionclip.h"
#include "plotdata/plotcatalogue.h"
#include "plots/applyzerorule.h"

void LIQUEFACTIONCLIP(std::span<float> X, double XMIN, double XMAX, int PLOTID) {
    if (PLOTID == PlotCrr)
        for (float &x : X)
            if (x > XMAX) x = float(XMAX);
    APPLYZERORULE(X, XMIN, XMAX);
}
