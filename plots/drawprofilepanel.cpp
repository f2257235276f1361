#include "plots/drawprofilepanel.h"
#include "plotdata/calculateuserxscale.h"
#include "plots/columncolour.h"
#include "plots/drawpanelxaxis.h"
#include "plots/drawpanelyaxis.h"
#include "plots/paneldepthframe.h"
#include "plots/panelfont.h"
#include "plots/panelleftmargin.h"
#include "plots/paneltopmargin.h"
#include "plots/selectedrecord.h"
#include "ui/chart.h"
#include "ui/graphics.h"

#include <algorithm>

namespace {

void NewChart(int PLOTID, int J, int N) {
    ChartNewGraph(6, 1, N, 0, 1);
    ChartGraphOptions(0);
    ChartGraphOption("G");
    if (PLOTID == PlotIc) {
        const int yellow = GraphicsRGB(255, 255, 0);
        ChartSetStyle(1, 0, 0, 0, yellow, yellow, 1);
    } else if (J >= 1 && J <= 5) {
        const int c = COLUMNCOLOUR(J);
        ChartSetStyle(1, 0, 0, 0, c, c, 1);
        ChartSetOption(1, 14);
        ChartSetCounts(1, 50);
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

// The x title's line ends 1.7 of its character heights, about two and a half of its lines, under
// the frame, or a quarter of a line below the numbers where they stand taller (text at the
// legible floor on a low field); a page's margin short of that grows to it.
double BottomMargin(double margin) {
    PANELFONT(0.95);
    const double number = GraphicsTextHeight();
    PANELFONT(1.1);
    const double title = GraphicsTextHeight();
    return std::max(margin, std::max(2.5 * title, 1.4 * number + 1.3 * title));
}

} // namespace

void DRAWPROFILEPANEL(const ProfilePage &PAGE, const float *X, const float *Y, int N, int PLOTID,
                      int J) {
    const int savedAttribute = GraphicsInfo(InfoTextAttribute3);
    GraphicsTextAttribute(3, 3);
    const PanelRectangle &r = PAGE.rectangle;
    NewChart(PLOTID, J, N);

    PanelFrame f{X, Y, N, PLOTID, J};
    // The panel's own ticks: a maximum without a tick set keeps those of the panel drawn before.
    Array1<float, 6> &ticks = PAGE.ranges.ticks.panel;
    f.xleft = static_cast<float>(PAGE.ranges.xmin(J));
    CALCULATEUSERXSCALE(PLOTID, static_cast<float>(PAGE.ranges.xmax(J)), ticks);
    f.xright = ticks(6);
    PANELDEPTHFRAME(f);
    ChartUnits(f.xleft, f.ylower, f.xright, f.yupper);
    const double left =
        PANELLEFTMARGIN(r.left, f.ylower, f.yupper, PANELDEPTHDECIMALS, PANELFONT, 1.1, 0.95);
    const double top = PAGE.named ? PANELTOPMARGIN(r.top, PANELFONT, 1.1) : r.top;
    ChartArea(0.2 * (J - 1) + left, BottomMargin(r.bottom), 0.2 * J - r.right, top);
    f.record = SELECTEDRECORD();

    PAGE.bands(f);
    Titles(PAGE, f);
    DRAWPANELXAXIS(PAGE.tickMode(PLOTID), ticks.data(), f.ylower, 0.28);
    DRAWPANELYAXIS(f.xleft, f.levels);
    if (PAGE.labels) PAGE.labels(f);

    GraphicsColourModel(ColourModelRGB);
    IGrColourN(GraphicsRGB(0, 0, 255));
    // An SBTn panel shows its zone bars alone.
    if (PLOTID != PlotSbtn) ChartPlotData(X, Y, N);
    IGrColourN(GraphicsRGB(0, 0, 0));
    ChartDrawBorder();
    if (PAGE.overlay) PAGE.overlay(f);
    GraphicsTextAttribute(3, savedAttribute);
}
