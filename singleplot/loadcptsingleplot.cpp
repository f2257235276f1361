#include "singleplot/loadcptsingleplot.h"
#include "data/variables.h"
#include "plotdata/plotcaptions.h"
#include "plotdata/plotidfromsingleplotcode.h"
#include "plotdata/seriesextremes.h"
#include "plots/depthaxistitle.h"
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

// The blanked data's extremes as floats, NaN never winning, then the parameter's fixed ends.
void AutomaticRange(const std::vector<float> &X, int PLOTID) {
    float low = 0.0f, high = 0.0f;
    SERIESEXTREMES(X, low, high);
    SINGLEPLOTXMIN = low;
    SINGLEPLOTXMAX = high;
    if (PLOTID == 19) SINGLEPLOTXMIN = 1e-10;
    if (PLOTID == 14) SINGLEPLOTXMIN = 0.0, SINGLEPLOTXMAX = 9.0;
    if (PLOTID == 11) SINGLEPLOTXMIN = 1.0, SINGLEPLOTXMAX = 4.0;
}

void FillTable(const std::vector<float> &X, const std::vector<float> &Y, int CODE) {
    const int rows = static_cast<int>(X.size());
    WGridRows(IDF_SINGLEGRID, rows);
    WGridColourLines(IDF_SINGLEGRID, GraphicsRGB(246, 246, 246));
    for (int i = 1; i <= rows; ++i) {
        WGridPutCellDouble(IDF_SINGLEGRID, 2, i, X[static_cast<size_t>(i - 1)], "(F13.3)");
        WGridPutCellDouble(IDF_SINGLEGRID, 1, i, Y[static_cast<size_t>(i - 1)], "(F13.3)");
    }
    WGridLabelColumn(IDF_SINGLEGRID, 1, DEPTHAXISTITLE(PLOTINLEVEL != 0));
    WGridLabelColumn(IDF_SINGLEGRID, 2, SINGLEPLOTHEADING(CODE));
    const int white = GraphicsRGB(255, 255, 255);
    WGridColourColumn(IDF_SINGLEGRID, 1, -1, white);
    WGridColourColumn(IDF_SINGLEGRID, 2, -1, white);
}

} // namespace

void LOADCPTSINGLEPLOT(int &CODE) {
    const int K = SELECTEDRECORD();
    if (K < 1 || K > CPTFILENUM) return;
    if (CODE >= 60 && CODE <= 64) CODE -= 31;
    const int PLOTID = PLOTIDFROMSINGLEPLOTCODE(CODE);
    if (PLOTID == 0) return;
    DRILLOUTDEPTH = DRILLOUTDEPTHALL(K);

    // The window is loaded once; an opening while it is shown refreshes it in place.
    if (!WDialogVisible(IDD_SINGLEPLOT)) WDialogLoad(IDD_SINGLEPLOT);
    WDialogSelect(IDD_SINGLEPLOT);
    WDialogTitle(CPTPLOTMENU()[static_cast<size_t>(CODE - 1)] + " - " + CPTFILENAME(K).str());

    std::vector<float> X1DATA, YDATA;
    SINGLEPLOTSERIES(PLOTID, true, X1DATA, YDATA);
    AutomaticRange(X1DATA, PLOTID);
    WDialogPutDouble(IDF_SINGLEMIN, SINGLEPLOTXMIN);
    WDialogPutDouble(IDF_SINGLEMAX, SINGLEPLOTXMAX);
    WDialogColour(IDF_SINGLECOLOUR, SINGLEPLOTCOLOR);
    WDialogPutInteger(IDF_SINGLETHICKNESS, SINGLEPLOTLINETHK);
    FillTable(X1DATA, YDATA, CODE);

    SINGLEPLOTBLANKED = 1;
    DRAWSINGLEPLOT(X1DATA, YDATA, PLOTID);
    WDialogShow(-1, -1, 0, ShowSemiModeless);
}
