#include "singleplot/loadcptsingleplot.h"
#include "data/variables.h"
#include "plotdata/plotcaptions.h"
#include "plotdata/plotcatalogue.h"
#include "plotdata/plotidfromsingleplotcode.h"
#include "plotdata/seriesextremes.h"
#include "plotdata/singleplotcodefromplotid.h"
#include "plotdata/widenflatrange.h"
#include "plots/depthaxistitle.h"
#include "plots/putrangefield.h"
#include "plots/recordtitle.h"
#include "plots/selectedrecord.h"
#include "resources/resourceids.h"
#include "singleplot/drawsingleplot.h"
#include "singleplot/singleplotheading.h"
#include "singleplot/singleplotseries.h"
#include "ui/dialog.h"
#include "ui/graphics.h"
#include "ui/grid.h"

#include <string>
#include <vector>

namespace {

const std::vector<std::string> &CPTPLOTMENU() {
    static const std::vector<std::string> captions = PLOTCAPTIONS(43, PLOTIDFROMSINGLEPLOTCODE);
    return captions;
}

// The blanked data's extremes as floats, NaN never winning, then the parameter's fixed ends:
// those the profile panels fix, else those the layout list proposes; a flat range widened.
void AutomaticRange(const std::vector<float> &X, int PLOTID) {
    float low = 0.0f, high = 0.0f;
    SERIESEXTREMES(X, low, high);
    const PlotIdEntry &entry = *PLOTIDENTRY(PLOTID);
    SINGLEPLOTXMIN = entry.automaticMin.value_or(entry.proposedMin.value_or(low));
    SINGLEPLOTXMAX = entry.automaticMax.value_or(entry.proposedMax.value_or(high));
    WIDENFLATRANGE(SINGLEPLOTXMIN, SINGLEPLOTXMAX);
}

// A logarithmic parameter (K) would read 0.000 in every row in fixed form; it takes the
// results grid's exponent form.
void FillTable(const std::vector<float> &X, const std::vector<float> &Y, int CODE, int PLOTID) {
    const char *format =
        PLOTIDENTRY(PLOTID)->ticks == TickMode::Logarithmic ? "(ES12.2)" : "(F13.3)";
    const int rows = static_cast<int>(X.size());
    WGridRows(IDF_SINGLEGRID, rows);
    WGridColourLines(IDF_SINGLEGRID, GraphicsRGB(246, 246, 246));
    for (int i = 1; i <= rows; ++i) {
        WGridPutCellDouble(IDF_SINGLEGRID, 2, i, X[static_cast<size_t>(i - 1)], format);
        WGridPutCellDouble(IDF_SINGLEGRID, 1, i, Y[static_cast<size_t>(i - 1)], "(F13.3)");
    }
    WGridLabelColumn(IDF_SINGLEGRID, 1, DEPTHAXISTITLE(PLOTINLEVEL != 0));
    WGridLabelColumn(IDF_SINGLEGRID, 2, SINGLEPLOTHEADING(CODE));
    const int white = GraphicsRGB(255, 255, 255);
    WGridColourColumn(IDF_SINGLEGRID, 1, -1, white);
    WGridColourColumn(IDF_SINGLEGRID, 2, -1, white);
}

} // namespace

void LOADCPTSINGLEPLOT(int &CODE, bool FOLLOW) {
    const int K = SELECTEDRECORD();
    if (K < 1 || K > CPTFILENUM) return;
    // A column's plot id that is no code, such as Ks's 60, opens as its code.
    if (PLOTIDFROMSINGLEPLOTCODE(CODE) == 0) {
        if (const int code = SINGLEPLOTCODEFROMPLOTID(CODE)) CODE = code;
    }
    const int PLOTID = PLOTIDFROMSINGLEPLOTCODE(CODE);
    if (PLOTID == 0) return;
    DRILLOUTDEPTH = DRILLOUTDEPTHALL(K);

    // The window is loaded once; an opening while it is shown refreshes it in place.
    if (!WDialogVisible(IDD_SINGLEPLOT)) WDialogLoad(IDD_SINGLEPLOT);
    WDialogSelect(IDD_SINGLEPLOT);
    WDialogTitle(RECORDTITLE(CPTPLOTMENU()[static_cast<size_t>(CODE - 1)], K));

    // A range the user applied (the unblanked drawing of Apply) outlives a change of record.
    const bool automatic = !FOLLOW || SINGLEPLOTBLANKED != 0;
    std::vector<float> X1DATA, YDATA;
    SINGLEPLOTSERIES(PLOTID, true, X1DATA, YDATA);
    if (automatic) AutomaticRange(X1DATA, PLOTID);
    PUTRANGEFIELD(IDF_SINGLEMIN, SINGLEPLOTXMIN);
    PUTRANGEFIELD(IDF_SINGLEMAX, SINGLEPLOTXMAX);
    WDialogColour(IDF_SINGLECOLOUR, SINGLEPLOTCOLOR);
    WDialogPutInteger(IDF_SINGLETHICKNESS, SINGLEPLOTLINETHK);
    FillTable(X1DATA, YDATA, CODE, PLOTID);

    if (!automatic) SINGLEPLOTSERIES(PLOTID, false, X1DATA, YDATA);
    SINGLEPLOTBLANKED = automatic ? 1 : 0;
    DRAWSINGLEPLOT(X1DATA, YDATA, PLOTID);
    if (!FOLLOW) WDialogShow(-1, -1, 0, ShowSemiModeless);
}
