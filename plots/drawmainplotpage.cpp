/*
 * Redraws the main plot field. It computes each point's vertical coordinate, clears the field,
 * loads the selected record's drill-out depth and sets the column ranges as asked. Then, for each
 * of the five columns, it builds the series, zeroes the excluded points and plots it.
 */
#include "plots/drawmainplotpage.h"
#include "data/variables.h"
#include "plotdata/calculatecptplotdata.h"
#include "plotdata/calculatemaxminxdata.h"
#include "plotdata/updatemaxminxdata.h"
#include "plots/applyzerorule.h"
#include "plots/plotcptdata1.h"
#include "plots/selectedrecord.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/graphics.h"

#include <algorithm>
#include <vector>

namespace {

// Automatic recomputes the ranges and Snapped snaps the stored ones. InForce leaves them
// untouched.
void SetRanges(MainPlotRange range) {
    if (range == MainPlotRange::Automatic) CALCULATEMAXMINXDATA(PLOTTYPE);
    if (range == MainPlotRange::Snapped) UPDATEMAXMINXDATA(PLOTTYPE);
}

} // namespace

void DRAWMAINPLOTPAGE(MainPlotRange range) {
    const int n = std::clamp(CPTLINE, 0, MAXPOINTS);
    std::vector<float> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
    // Level plots use surface level minus depth, in floats. For example, a surface of 3.25 and a
    // depth of 1.0 give 2.25.
    for (int i = 1; i <= n; ++i)
        y[size_t(i - 1)] = PLOTINLEVEL == 1
                               ? static_cast<float>(SURFACELEVEL) - static_cast<float>(CPTDEPTH(i))
                               : static_cast<float>(CPTDEPTH(i));
    const int record = SELECTEDRECORD();
    WDialogSelect(IDD_MAINPLOT);
    IGrSelect(GraphicsDialogField, IDF_MAINPLOT);
    IGrArea(0.0, 0.0, 1.0, 1.0);
    // The field is cleared even when no record is selected, which leaves it blank.
    GraphicsClearArea();
    // Without a selected record there is no name or drill-out depth to draw with.
    if (record < 1 || record > CPTFILENUM) return;
    // The zero rule reads the global DRILLOUTDEPTH, so it must be set before any column is
    // clipped.
    DRILLOUTDEPTH = DRILLOUTDEPTHALL(record);
    // Ranges are settled before XDATAMIN and XDATAMAX are used to clip each column.
    SetRanges(range);
    for (int s = 1; s <= 5; ++s) {
        const int id = PLOTTYPE(s);
        // The same buffer x serves every column, and this call overwrites it before each plot.
        CALCULATECPTPLOTDATA(x, n, id);
        APPLYZERORULE(x, XDATAMIN(s), XDATAMAX(s));
        PLOTCPTDATA1(x.data(), y.data(), n, id, s);
    }
}
