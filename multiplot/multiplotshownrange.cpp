/*
 * Defines the single shared automatic range that PUTMULTIPLOTRANGE writes and GETMULTIPLOTRANGE
 * reads back.
 */
#include "multiplot/multiplotshownrange.h"

MultiPlotShownRange MULTIPLOTSHOWNRANGE;
