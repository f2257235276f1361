#pragma once
#include "data/fixedarray.h"
#include "data/recordstore.h"

// What the last drawing of the multiple-record plot showed, for drawing it again when its field
// changes size: the records plotted, the parameter and the range, and the size of the field it
// was laid out for.
struct MultiPlotDrawn {
    Array1<int, MAXRECORDS> RECORD{};
    int NSETS = 0, INDEX = 0, WIDTH = 0, HEIGHT = 0;
    float MINX = 0.0f, MAXX = 0.0f;
};
extern MultiPlotDrawn MULTIPLOTDRAWN;
