#include "multiplot/drawmultiplot.h"
#include "multiplot/multipleplotcptdata.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/graphics.h"

void DRAWMULTIPLOT(const MultiPlotData &DATA, float MINX, float MAXX, int INDEX) {
    WDialogSelect(IDD_MULTIPLOT);
    IGrSelect(GraphicsDialogField, IDF_MULTIPLOT);
    IGrArea(0.0, 0.0, 1.0, 1.0);
    GraphicsClearArea();
    MULTIPLEPLOTCPTDATA(DATA, MINX, MAXX, INDEX);
}
