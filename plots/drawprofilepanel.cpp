#include "plots/drawprofilepanel.h"
#include "data/variables.h"
#include "plotdata/calculateuserxscale.h"
#include "plots/panelfont.h"
#include "plots/selectedrecord.h"
#include "ui/chart.h"
#include "ui/graphics.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

const int columnColours[5][3] = {
    {0, 0, 0}, {0, 0, 255}, {0, 191, 0}, {128, 0, 255}, {255, 128, 64}};

void NewChart(int PLOTID, int J, int N) {
    ChartNewGraph(6, 1, N, 0, 1);
    ChartGraphOptions(0);
    ChartGraphOption("G");
    if (PLOTID == PlotIc) {
        const int yellow = GraphicsRGB(255, 255, 0);
        ChartSetStyle(1, 0, 0, 0, yellow, yellow, 1);
    } else if (J >= 1 && J <= 5) {
        const int(&rgb)[3] = columnColours[J - 1];
        const int c = GraphicsRGB(rgb[0], rgb[1], rgb[2]);
        ChartSetStyle(1, 0, 0, 0, c, c, 1);
        ChartSetOption(1, 14);
        ChartSetCounts(1, 50);
    }
}

// NaN never becomes an extreme.
void Extremes(PanelFrame &f) {
    f.ylow = std::numeric_limits<float>::max();
    f.yhigh = -std::numeric_limits<float>::max();
    for (int i = 0; i < f.N; ++i) {
        if (f.Y[i] < f.ylow) f.ylow = f.Y[i];
        if (f.Y[i] > f.yhigh) f.yhigh = f.Y[i];
    }
}

void Titles(const ProfilePage &page, const PanelFrame &f) {
    GraphicsLineWidth(1);
    GraphicsTextAttribute(3, 1);
    PANELFONT(1.1);
    GraphicsColourModel(ColourModelRGB);
    IGrColourN(GraphicsRGB(0, 0, 128));
    page.titles(f);
    PANELFONT(0.95);
    IGrColourN(GraphicsRGB(0, 0, 0));
    ChartDrawBorder();
}

void XAxis(TickMode mode, const Array1<float, 6> &ticks, float ylower) {
    const int grid = GraphicsRGB(192, 192, 192);
    ChartXTickStep(1, ylower);
    ChartXTickLength(0.5);
    ChartDecimals(-1);
    if (mode == TickMode::Explicit)
        ChartXTickValues(ticks.data(), 6);
    else
        ChartXTickValues(nullptr, 0);
    ChartAxisTypes(mode == TickMode::Logarithmic ? "LOG" : "LIN", "LIN");
    ChartXNumberAngle(0, 0);
    ChartNumberGap(0.28);
    ChartXNumbering("NT");
    IGrColourN(grid);
    ChartDrawXAxis(0, grid);
    IGrColourN(GraphicsRGB(0, 0, 0));
}

void YAxis(float xleft, bool levels) {
    const int grid = GraphicsRGB(192, 192, 192);
    ChartYTickStep(1, xleft);
    ChartYTickLength(1.0);
    ChartDecimals(1);
    // In levels the depth ticks count down from the surface level, so that the top of the
    // axis carries its number as in depths.
    const float top = levels ? static_cast<float>(SURFACELEVEL) : 0.0f;
    const int n = std::min(NUSERY, MAXPOINTS);
    std::vector<float> ticks(static_cast<size_t>(std::max(n, 0)));
    for (int i = 1; i <= n; ++i) {
        const float depth = static_cast<float>(USERYC(i));
        ticks[static_cast<size_t>(i - 1)] = levels ? top - depth : depth;
    }
    ChartYTickValues(ticks.data(), n);
    ChartYNumberAngle(0, 0);
    ChartNumberScale(1.5);
    ChartYNumbering("NT");
    IGrColourN(grid);
    ChartDrawYAxis(0, grid);
}

} // namespace

void DRAWPROFILEPANEL(const ProfilePage &PAGE, const float *X, const float *Y, int N, int PLOTID,
                      int J) {
    const int savedAttribute = GraphicsInfo(InfoTextAttribute3);
    GraphicsTextAttribute(3, 3);
    const PanelRectangle &r = PAGE.rectangle;
    const float x1 = 0.2f * static_cast<float>(J - 1) + r.left;
    const float x2 = 0.2f * static_cast<float>(J) - r.right;
    NewChart(PLOTID, J, N);

    PanelFrame f{X, Y, N, PLOTID, J};
    // The panel's own ticks: a maximum without a tick set keeps those of the panel drawn before.
    Array1<float, 6> &ticks = PAGE.ranges.ticks.panel;
    f.xleft = static_cast<float>(PAGE.ranges.xmin(J));
    CALCULATEUSERXSCALE(PLOTID, static_cast<float>(PAGE.ranges.xmax(J)), ticks);
    f.xright = ticks(6);
    f.levels = PAGE.ymode == ProfileYMode::Record && PLOTINLEVEL != 0;
    Extremes(f);
    f.ylower = f.levels ? f.ylow : f.yhigh;
    f.yupper = f.levels ? static_cast<float>(SURFACELEVEL) : 0.0f;
    ChartUnits(f.xleft, f.ylower, f.xright, f.yupper);
    ChartArea(x1, r.bottom, x2, r.top);
    f.record = SELECTEDRECORD();

    PAGE.bands(f);
    Titles(PAGE, f);
    XAxis(PAGE.tickMode(PLOTID), ticks, f.ylower);
    YAxis(f.xleft, f.levels);

    GraphicsColourModel(ColourModelRGB);
    IGrColourN(GraphicsRGB(0, 0, 255));
    // An SBTn panel shows its zone bars alone.
    if (PLOTID != PlotSbtn) ChartPlotData(X, Y, N);
    IGrColourN(GraphicsRGB(0, 0, 0));
    ChartDrawBorder();
    if (PAGE.overlay) PAGE.overlay(f);
    GraphicsTextAttribute(3, savedAttribute);
}
