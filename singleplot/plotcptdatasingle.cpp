/*
 * Draws the single-parameter depth plot in a fixed order: a new one-series graph and its style,
 * chart units and an area whose margins follow the font, backgrounds for Ic and SBTn, the
 * drill-out band, titles, axes and border, and last the curve, comparison segments and water table
 * on top. PanelFrame f carries the series, the x ends and the depth frame between the helpers.
 * Text attribute 3 is saved at the start and put back at the end.
 */
#include "singleplot/plotcptdatasingle.h"
#include "data/variables.h"
#include "plotdata/plotcatalogue.h"
#include "plotdata/zerooutsiderange.h"
#include "plots/depthaxistitle.h"
#include "plots/depthonaxis.h"
#include "plots/drawdrilloutband.h"
#include "plots/drawdrilloutlabel.h"
#include "plots/drawicbands.h"
#include "plots/drawpanelxaxis.h"
#include "plots/drawpanelyaxis.h"
#include "plots/drawsbtnbars.h"
#include "plots/drawwatertable.h"
#include "plots/paneldepthframe.h"
#include "plots/panelleftmargin.h"
#include "plots/panelrecordname.h"
#include "plots/paneltopmargin.h"
#include "plots/recorddrilloutdepth.h"
#include "plots/selectedrecord.h"
#include "resources/resourceids.h"
#include "singleplot/singleplotaxistitle.h"
#include "singleplot/singleplotfont.h"
#include "ui/chart.h"
#include "ui/dialog.h"
#include "ui/graphics.h"
#include "ui/trace.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// The one plot id whose x axis gets logarithmic ticks.
constexpr int PlotK = 19;

// Ic takes yellow for both style colours and returns before the option and count settings that
// every other plot gets; the others use SINGLEPLOTCOLOR.
void NewChart(int PLOTID, int N) {
    ChartNewGraph(6, 1, N, 0, 1);
    ChartGraphOptions(0);
    ChartGraphOption("G");
    if (PLOTID == PlotIc) {
        const int yellow = GraphicsRGB(255, 255, 0);
        ChartSetStyle(1, 0, 0, 0, yellow, yellow, SINGLEPLOTLINETHK);
        return;
    }
    ChartSetStyle(1, 0, 0, 0, SINGLEPLOTCOLOR, 0, SINGLEPLOTLINETHK);
    ChartSetOption(1, 14);
    ChartSetCounts(1, 50);
}

// An end rounded down to the step of its decade band; at or below 5e-9 it stays as it is.
float DecadeFloor(float v) {
    // Tries steps 5, 0.5, 0.05 and so on; 123 rounds to 5 × 24 = 120, and 0.37 first beats 0.05,
    // giving 0.05 × 7 = 0.35. A zero or negative end is never above a step, so it comes back
    // unchanged.
    float step = 5.0f;
    for (int band = 1; band <= 10; ++band, step /= 10.0f)
        if (v > step) return step * std::trunc(v / step);
    return v;
}

// Only writes to the debug trace; the rounded ends are locals that nothing drawn uses. For ends
// 120 and 370 it traces 120, 170, 220, 270, 320 and 370.
void TraceEnds(float xleft, float xright) {
    const float XMIN = DecadeFloor(xleft), XMAX = DecadeFloor(xright);
    DebugTraceReal("XMin = ", XMIN);
    DebugTraceReal("XMax = ", XMAX);
    for (int i = 1; i <= 6; ++i)
        DebugTraceReal("UserX = ", XMIN + static_cast<float>(i - 1) * (XMAX - XMIN) / 5.0f);
}

// Sets navy text in the plot font at scale 1.1, then the record name as the chart title, the
// parameter's x title and the depth or level title on the y axis.
void Titles(const PanelFrame &f, int PLOTID) {
    GraphicsLineWidth(1);
    GraphicsTextAttribute(3, 1);
    SINGLEPLOTFONT(1.1);
    GraphicsColourModel(ColourModelRGB);
    IGrColourN(GraphicsRGB(0, 0, 128));
    GraphicsTextLayout({}, 0.0);
    // A line above the frame, clear of the depth numbers, the name may take the field's width.
    ChartTitleGap(1.0);
    ChartTitle(PANELRECORDNAME(f.record), "C");
    ChartXTitleGap(0.7);
    const std::string title = SINGLEPLOTAXISTITLE(PLOTID);
    // A parameter without an axis title gets no x title at all.
    if (!title.empty()) ChartXTitle(title, "C");
    ChartYTitleGap(0.85);
    ChartYTitle(DEPTHAXISTITLE(f.levels), "C9");
}

// Values strictly outside the range are drawn at x = 0; an end itself and NaN pass.
void Curve(const PanelFrame &f) {
    // A copy, so the zeroing leaves the caller's series untouched.
    std::vector<float> XVALS(f.X, f.X + f.N);
    ZEROOUTSIDERANGE(XVALS, SINGLEPLOTXMIN, SINGLEPLOTXMAX);
    ChartPlotData(XVALS.data(), f.Y, f.N);
}

// One step line through each segment's top and bottom at its value; a level plot takes
// them as levels below the surface, as it does the points.
void Segments(const PanelFrame &f) {
    // Two points per segment, top then bottom, so the polyline also joins one segment's bottom
    // straight to the next one's top.
    std::vector<float> XX(static_cast<size_t>(2 * NCUSTOM)), YY(XX.size());
    for (int i = 1; i <= NCUSTOM; ++i) {
        const double ends[2] = {CUSTOMTOP(i), CUSTOMBOT(i)};
        for (int e = 0; e < 2; ++e) {
            const double y = DEPTHONAXIS(ends[e], f.levels);
            double gx = 0.0, gy = 0.0;
            // The polyline is given graphics coordinates, so each chart point is converted first.
            ChartToGraphics(CUSTOMVAL(i), y, gx, gy);
            XX[static_cast<size_t>(2 * i - 2 + e)] = static_cast<float>(gx);
            YY[static_cast<size_t>(2 * i - 2 + e)] = static_cast<float>(gy);
        }
    }
    IGrColourN(GraphicsRGB(255, 0, 255));
    ChartPolyline(XX.data(), YY.data(), 2 * NCUSTOM);
}

} // namespace

void PLOTCPTDATASINGLE(const float *X, const float *Y, int N, int PLOTID) {
    // Attribute 3 is set to 3 for the drawing and restored at the end.
    const int savedAttribute = GraphicsInfo(InfoTextAttribute3);
    GraphicsTextAttribute(3, 3);
    NewChart(PLOTID, N);

    PanelFrame f{X, Y, N, PLOTID, 0};
    f.xleft = static_cast<float>(SINGLEPLOTXMIN);
    f.xright = static_cast<float>(SINGLEPLOTXMAX);
    // The depth frame must come before ChartUnits and the margins, which read f.ylower and
    // f.yupper.
    PANELDEPTHFRAME(f);
    TraceEnds(f.xleft, f.xright);
    ChartUnits(f.xleft, f.ylower, f.xright, f.yupper);
    // Both margins take the plot font at scale 1.1, the size Titles later uses, so the titles and
    // depth labels fit.
    const double top = PANELTOPMARGIN(0.94, SINGLEPLOTFONT, 1.1);
    const double left =
        PANELLEFTMARGIN(0.15, f.ylower, f.yupper, PANELDEPTHDECIMALS, SINGLEPLOTFONT, 1.1, 1.0);
    ChartArea(left, 0.1, 0.95, top);

    // Backgrounds are drawn first so that the band, axes and curve lie over them.
    if (PLOTID == PlotIc) DRAWICBANDS(f);
    if (PLOTID == PlotSbtn) DRAWSBTNBARS(X, Y, N);
    f.record = SELECTEDRECORD();
    // DRILLOUTDEPTH is overwritten here from the selected record, whatever the caller had set.
    DRILLOUTDEPTH = RECORDDRILLOUTDEPTH(f.record);
    DRAWDRILLOUTBAND(f);
    Titles(f, PLOTID);

    // Leaves the single-plot dialog current on return.
    WDialogSelect(IDD_SINGLEPLOT);
    SINGLEPLOTFONT(1.0);
    DRAWPANELXAXIS(PLOTID == PlotK ? TickMode::Logarithmic : TickMode::Automatic, nullptr, f.ylower,
                   0.38);
    DRAWPANELYAXIS(f.xleft, f.levels);
    DRAWDRILLOUTLABEL(f, SINGLEPLOTFONT);
    IGrColourN(GraphicsRGB(0, 0, 0));
    ChartDrawBorder();

    // SBTn draws its bars in place of a curve.
    if (PLOTID != PlotSbtn) Curve(f);
    if (CUSTOMDISPLAY > 0) Segments(f);
    if (PLOTID == PlotU0 || PLOTID == PlotSve) DRAWWATERTABLE(f);
    GraphicsTextAttribute(3, savedAttribute);
}
