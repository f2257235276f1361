/*
 * Opens the multiple-record plot window. It resets every record's colour and thickness and then
 * loads and fills the dialog. Next it gathers parameter 1 for all records, writes an automatic x
 * range and draws. Only after that is the window shown semi-modeless. The styles are reset before
 * SHOWMULTIPLOTRECORDSTYLE, so the style fields show the defaults.
 */
#include "multiplot/loadcptmultipleplot.h"
#include "data/variables.h"
#include "multiplot/drawmultiplot.h"
#include "multiplot/gathermultiplotdata.h"
#include "multiplot/linenummax.h"
#include "multiplot/multiplotparameter.h"
#include "multiplot/putmultiplotrange.h"
#include "multiplot/putmultiplotrecords.h"
#include "multiplot/showmultiplotrecordstyle.h"
#include "plotdata/plotcaptions.h"
#include "plotdata/seriesextremes.h"
#include "plotdata/widenflatrange.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/graphics.h"

#include <numeric>
#include <string>
#include <vector>

namespace {

// Records 1 to 15; later records are black.
constexpr int palette[15][3] = {
    {0, 0, 0},     {0, 0, 255},   {128, 0, 0},   {128, 64, 64}, {255, 0, 0},
    {255, 128, 0}, {0, 128, 0},   {0, 255, 0},   {0, 128, 128}, {0, 64, 128},
    {0, 255, 255}, {0, 128, 255}, {128, 0, 128}, {0, 128, 255}, {255, 0, 255},
};

// CPTCOLOR is cleared first, so every record past the fifteenth keeps 0.
void ResetStyles() {
    CPTCOLOR.fill(0);
    for (int k = 1; k <= 15; ++k)
        CPTCOLOR(k) = GraphicsRGB(palette[k - 1][0], palette[k - 1][1], palette[k - 1][2]);
    // Every record gets thickness 1.
    MULTIPLOTLINETHK.fill(1);
}

void FillParameters() {
    // Item i of the menu is parameter i, so MULTIPLOTID indexes both the menu and the parameter
    // table.
    const auto plotId = [](int i) { return MULTIPLOTPARAMETER(i)->plotId; };
    WDialogPutMenu(IDF_MULTIPARAMETER, PLOTCAPTIONS(MULTIPLOTCOUNT, plotId), 1);
}

} // namespace

void LOADCPTMULTIPLEPLOT() {
    if (CPTFILENUM < 1) return;
    const int rows = LINENUMMAX();
    // Parameter 1 is shown first, whatever was chosen before.
    MULTIPLOTID = 1;
    ResetStyles();
    WDialogLoad(IDD_MULTIPLOT);
    WDialogSelect(IDD_MULTIPLOT);
    FillParameters();
    PUTMULTIPLOTRECORDS(1);
    SHOWMULTIPLOTRECORDSTYLE();

    // The list holds 1 to CPTFILENUM; for example, 3 records give {1, 2, 3}. Every record is
    // drawn, not only the ticked ones.
    std::vector<int> records(static_cast<size_t>(CPTFILENUM));
    std::iota(records.begin(), records.end(), 1);
    MultiPlotData data;
    GATHERMULTIPLOTDATA(records, MULTIPLOTID, rows, data);
    float minx = 0.0f, maxx = 0.0f;
    SERIESEXTREMES(data.XDATA, minx, maxx);
    WIDENFLATRANGE(minx, maxx);
    PUTMULTIPLOTRANGE(minx, maxx);
    DRAWMULTIPLOT(data, minx, maxx, MULTIPLOTID);
    // The window is shown last, so it opens with the plot already drawn.
    WDialogShow(-1, -1, 0, ShowSemiModeless);
}
