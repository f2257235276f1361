/*
 * Packs the stored wick drain series into two consecutive curves and draws them into the plot
 * field of the tool page.
 */
#include "wickdrain/drawwickdrainplot.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/graphics.h"
#include "wickdrain/plotconsolidationdegree.h"
#include "wickdrain/wickdrainresults.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

void DRAWWICKDRAINPLOT() {
    const int NUM = std::min(WICKDRAINNUM, MAXPOINTS);
    // With fewer than two points there is no curve, so nothing is drawn and the field is not even
    // cleared.
    if (NUM < 2) return;
    const std::size_t rows = std::size_t(NUM);
    // Curve 1, without drains, fills the first NUM entries and curve 2, with drains, the next NUM;
    // both curves share the same times.
    std::vector<float> XDATA(2 * rows), YDATA(2 * rows);
    for (int I = 1; I <= NUM; ++I) {
        const std::size_t at = std::size_t(I - 1);
        XDATA[at] = XDATA[rows + at] = float(CONSOLTIMEDATA(I));
        YDATA[at] = float(NOWICKDRAINDATA(I));
        YDATA[rows + at] = float(WICKDRAINDATA(I));
    }
    // The last time is the whole maximum time, short of rounding in the steps.
    const float TMAX = float(std::lround(CONSOLTIMEDATA(NUM)));
    // Selecting the field, setting the whole field as the area and clearing it are what the plot
    // routine expects beforehand.
    WDialogSelect(IDD_WICKDRAIN);
    IGrSelect(GraphicsDialogField, IDF_WICKDRAINPLOT);
    IGrArea(0.0, 0.0, 1.0, 1.0);
    GraphicsClearArea();
    PLOTCONSOLIDATIONDEGREE(XDATA.data(), YDATA.data(), NUM, 2, TMAX);
}
