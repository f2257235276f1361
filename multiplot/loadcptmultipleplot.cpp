#include "multiplot/loadcptmultipleplot.h"
#include "data/variables.h"
#include "multiplot/drawmultiplot.h"
#include "multiplot/gathermultiplotdata.h"
#include "multiplot/linenummax.h"
#include "multiplot/multiplotkeyname.h"
#include "multiplot/multiplotparameter.h"
#include "multiplot/putmultiplotrange.h"
#include "multiplot/showmultiplotrecordstyle.h"
#include "plotdata/plotcaptions.h"
#include "plotdata/seriesextremes.h"
#include "plotdata/widenflatrange.h"
#include "plots/panelrecordname.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/graphics.h"
#include "ui/grid.h"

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

void ResetStyles() {
    CPTCOLOR.fill(0);
    for (int k = 1; k <= 15; ++k)
        CPTCOLOR(k) = GraphicsRGB(palette[k - 1][0], palette[k - 1][1], palette[k - 1][2]);
    MULTIPLOTLINETHK.fill(1);
}

void FillParameters() {
    const auto plotId = [](int i) { return MULTIPLOTPARAMETER(i)->plotId; };
    WDialogPutMenu(IDF_MULTIPARAMETER, PLOTCAPTIONS(MULTIPLOTCOUNT, plotId), 1);
}

void FillRecords() {
    WGridRows(IDF_MULTIGRID, CPTFILENUM);
    WGridColourLines(IDF_MULTIGRID, GraphicsRGB(246, 246, 246));
    WGridLabelColumn(IDF_MULTIGRID, 0, "No");
    std::vector<std::string> names;
    for (int k = 1; k <= CPTFILENUM; ++k) {
        WGridPutCellString(IDF_MULTIGRID, 1, k, PANELRECORDNAME(k));
        WGridLabelRow(IDF_MULTIGRID, k, std::to_string(k));
        WGridPutCellCheckBox(IDF_MULTIGRID, 2, k, CPTPLOTSELECT(k));
        names.push_back(MULTIPLOTKEYNAME(k));
    }
    WDialogPutMenu(IDF_MULTIRECORD, names, 1);
    const int white = GraphicsRGB(255, 255, 255);
    WGridColourColumn(IDF_MULTIGRID, 1, -1, white);
    WGridColourColumn(IDF_MULTIGRID, 2, -1, white);
}

} // namespace

void LOADCPTMULTIPLEPLOT() {
    if (CPTFILENUM < 1) return;
    const int rows = LINENUMMAX();
    MULTIPLOTID = 1;
    ResetStyles();
    WDialogLoad(IDD_MULTIPLOT);
    WDialogSelect(IDD_MULTIPLOT);
    FillParameters();
    FillRecords();
    SHOWMULTIPLOTRECORDSTYLE();

    std::vector<int> records(static_cast<size_t>(CPTFILENUM));
    std::iota(records.begin(), records.end(), 1);
    MultiPlotData data;
    GATHERMULTIPLOTDATA(records, MULTIPLOTID, rows, data);
    float minx = 0.0f, maxx = 0.0f;
    SERIESEXTREMES(data.XDATA, minx, maxx);
    WIDENFLATRANGE(minx, maxx);
    PUTMULTIPLOTRANGE(minx, maxx);
    DRAWMULTIPLOT(data, minx, maxx, MULTIPLOTID);
    WDialogShow(-1, -1, 0, ShowSemiModeless);
}
