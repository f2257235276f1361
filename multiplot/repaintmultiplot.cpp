/*
 * Replays the cached LASTMULTIPLOT data with its saved range and parameter, but only once a
 * drawing exists.
 */
#include "multiplot/repaintmultiplot.h"
#include "multiplot/drawmultiplot.h"
#include "multiplot/lastmultiplot.h"

void REPAINTMULTIPLOT() {
    const LastMultiPlot &last = LASTMULTIPLOT();
    if (last.drawn) DRAWMULTIPLOT(last.DATA, last.MINX, last.MAXX, last.INDEX);
}
