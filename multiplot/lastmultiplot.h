#pragma once
#include "multiplot/multiplotdata.h"

// What the multiple-record plot last drew, so that a repaint at a new size draws it again
// without reading the window's fields anew.
struct LastMultiPlot {
    bool drawn = false;
    MultiPlotData DATA;
    float MINX = 0.0f, MAXX = 0.0f;
    int INDEX = 0;
};

LastMultiPlot &LASTMULTIPLOT();
