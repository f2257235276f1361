/*
 * Redraws the single-parameter plot from stored state, rebuilding its series with the stored plot
 * type and blanking flag.
 */
#include "plots/repaintcptsingleplot.h"
#include "data/variables.h"
#include "plots/drawsingleplot.h"
#include "plots/singleplotseries.h"

#include <vector>

void REPAINTCPTSINGLEPLOT() {
    std::vector<float> X1DATA, YDATA;
    SINGLEPLOTSERIES(SINGLEPLOTTYPE, SINGLEPLOTBLANKED != 0, X1DATA, YDATA);
    DRAWSINGLEPLOT(X1DATA, YDATA, SINGLEPLOTTYPE);
}
