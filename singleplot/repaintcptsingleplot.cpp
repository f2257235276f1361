/*
 * Rebuilds the series for SINGLEPLOTTYPE with the blanking flag in force and redraws it, leaving
 * the range, the fields and the window as they are.
 */
#include "singleplot/repaintcptsingleplot.h"
#include "data/variables.h"
#include "singleplot/drawsingleplot.h"
#include "singleplot/singleplotseries.h"

#include <vector>

void REPAINTCPTSINGLEPLOT() {
    std::vector<float> X1DATA, YDATA;
    SINGLEPLOTSERIES(SINGLEPLOTTYPE, SINGLEPLOTBLANKED != 0, X1DATA, YDATA);
    DRAWSINGLEPLOT(X1DATA, YDATA, SINGLEPLOTTYPE);
}
