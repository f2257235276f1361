/*
 * Selects the single-plot dialog and its graphics field, gives the field its whole area and clears
 * it, which PLOTCPTDATASINGLE expects of its caller, then draws.
 */
#include "singleplot/drawsingleplot.h"
#include "resources/resourceids.h"
#include "singleplot/plotcptdatasingle.h"
#include "ui/dialog.h"
#include "ui/graphics.h"

void DRAWSINGLEPLOT(const std::vector<float> &X1DATA, const std::vector<float> &YDATA, int CODE) {
    WDialogSelect(IDD_SINGLEPLOT);
    IGrSelect(GraphicsDialogField, IDF_SINGLEPLOT);
    IGrArea(0.0, 0.0, 1.0, 1.0);
    GraphicsClearArea();
    // The point count comes from X1DATA alone, so YDATA must be at least as long.
    PLOTCPTDATASINGLE(X1DATA.data(), YDATA.data(), static_cast<int>(X1DATA.size()), CODE);
}
