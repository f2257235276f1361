/*
 * Gives the one shared LastMultiPlot, built on its first use.
 */
#include "multiplot/lastmultiplot.h"

LastMultiPlot &LASTMULTIPLOT() {
    static LastMultiPlot last;
    return last;
}
