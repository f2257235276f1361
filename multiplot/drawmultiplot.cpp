/*
 * Clears and redraws the multiple-record plot field, then records in MULTIPLOTDRAWN what was drawn
 * so that a later repaint can rebuild the same plot.
 */
#include "multiplot/drawmultiplot.h"
#include "multiplot/multipleplotcptdata.h"
#include "multiplot/multiplotdrawn.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/graphics.h"

#include <algorithm>

namespace {

// At most MAXRECORDS sets are kept, and RECORD is indexed from 1. The field's size is stored so
// that a redraw can compare it with the current size.
void Keep(const MultiPlotData &DATA, float MINX, float MAXX, int INDEX) {
    MultiPlotDrawn &d = MULTIPLOTDRAWN;
    d.NSETS = std::min(static_cast<int>(DATA.RECORD.size()), MAXRECORDS);
    for (int i = 1; i <= d.NSETS; ++i)
        d.RECORD(i) = DATA.RECORD[static_cast<size_t>(i - 1)];
    d.INDEX = INDEX;
    d.MINX = MINX;
    d.MAXX = MAXX;
    d.WIDTH = DialogFieldInfo(IDF_MULTIPLOT, InfoFieldWidth);
    d.HEIGHT = DialogFieldInfo(IDF_MULTIPLOT, InfoFieldHeight);
}

} // namespace

void DRAWMULTIPLOT(const MultiPlotData &DATA, float MINX, float MAXX, int INDEX) {
    WDialogSelect(IDD_MULTIPLOT);
    IGrSelect(GraphicsDialogField, IDF_MULTIPLOT);
    // The whole field is the area, so the clear removes everything drawn before.
    IGrArea(0.0, 0.0, 1.0, 1.0);
    GraphicsClearArea();
    MULTIPLEPLOTCPTDATA(DATA, MINX, MAXX, INDEX);
    Keep(DATA, MINX, MAXX, INDEX);
}
