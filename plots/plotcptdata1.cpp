/*
 * Draws one column of the five-column main plot inside its fifth of the field. It starts a
 * one-series graph, scales x from XDATAMIN and XDATAMAX through CALCULATEUSERXSCALE, and frames y
 * from the data. Then come the backgrounds (IC bands for id 11, SBTn bars for id 14), the
 * drill-out band, titles, axes, the series, and for ids 7 and 8 the water table. USERXC links the
 * steps: the scale call fills it, and the x axis and right edge read it. Text attribute 3 is saved
 * on entry and restored at the end.
 */
#include "plots/plotcptdata1.h"
#include "data/variables.h"
#include "plotdata/calculateuserxscale.h"
#include "plots/plotaxistitle.h"
#include "plots/selectedrecord.h"
#include "ui/chart.h"
#include "ui/graphics.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

// Each column's chart area starts DXL inside its fifth of the field and ends DXR before the next;
// DYL and TOP bound it vertically.
constexpr float DXL = 0.045f;
constexpr float DXR = 0.02f;
constexpr float DYL = 0.075f;
constexpr float TOP = 0.95f;
// Base character width and height, multiplied by Font's scale argument.
constexpr double CHWID = 0.006534;
constexpr double CHHEIGHT = 0.02267;
constexpr double FONTSIZERATIO = 1.0;

// Shared by all columns and redraws: an id and maximum without a tick set keep the ticks
// of the column drawn before.
Array1<float, 6> USERXC{};

// Colour of each SBTn zone 1..9, indexed by zone − 1.
const int sbtnColours[9][3] = {{215, 34, 25},  {180, 101, 60},  {70, 85, 116},
                               {64, 142, 129}, {119, 199, 126}, {187, 159, 94},
                               {236, 151, 70}, {145, 145, 145}, {218, 218, 218}};
// Upper bounds of the first five IC bands; the sixth band runs to the right edge.
const float icLimits[5] = {1.31f, 2.05f, 2.6f, 2.95f, 3.6f};
const int icColours[6][3] = {{239, 155, 73}, {192, 162, 100}, {124, 197, 161},
                             {68, 146, 133}, {73, 87, 120},   {183, 104, 62}};
// Series colour of each column J = 1..5.
const int columnColours[5][3] = {
    {0, 0, 0}, {0, 0, 255}, {0, 191, 0}, {128, 0, 255}, {255, 128, 64}};

int Rgb(const int (&c)[3]) {
    return GraphicsRGB(c[0], c[1], c[2]);
}

enum class TickMode { Explicit, Automatic, Logarithmic };

// Id 19 gets a log axis. The listed ids take USERXC's six ticks, and every other id lets the chart
// choose its ticks.
TickMode TickModeOf(int id) {
    if (id == 19) return TickMode::Logarithmic;
    if ((id >= 1 && id <= 12) || (id >= 15 && id <= 18) || (id >= 20 && id <= 28) || id == 30 ||
        id == 33 || (id >= 42 && id <= 54) || (id >= 60 && id <= 64))
        return TickMode::Explicit;
    return TickMode::Automatic;
}

// The starting values are inverted so that any real value replaces them; with no points they stay
// as they are.
struct Extremes {
    float low = std::numeric_limits<float>::max();
    float high = -std::numeric_limits<float>::max();
};

// NaN never becomes an extreme.
Extremes ExtremesOf(const float *Y, int N) {
    Extremes e;
    for (int i = 0; i < N; ++i) {
        if (Y[i] < e.low) e.low = Y[i];
        if (Y[i] > e.high) e.high = Y[i];
    }
    return e;
}

// Fills the rectangle from a to b across ylow..yhigh in a single colour, giving all four corners
// the same colour.
void Band(float a, float b, float ylow, float yhigh, int colour) {
    const float xs[4] = {a, a, b, b};
    const float ys[4] = {yhigh, ylow, ylow, yhigh};
    const int colours[4] = {colour, colour, colour, colour};
    ChartPolygon(xs, ys, colours, 4);
}

// Each band ends where the next begins, e.g. band 1 spans xleft..1.31, band 2 spans 1.31..2.05,
// and band 6 runs from 3.6 to xright.
void IcBands(float xleft, float xright, const Extremes &y) {
    float a = xleft;
    for (int band = 0; band < 6; ++band) {
        const float b = band < 5 ? icLimits[band] : xright;
        Band(a, b, y.low, y.high, Rgb(icColours[band]));
        a = b;
    }
}

// The colour comes from the integer part of X when that is a zone 1..9; any other value keeps the
// colour already set. For example, X = 3.7 picks sbtnColours[2] and draws a bar from 0 to 3.7.
void SbtnBars(const float *X, const float *Y, int N) {
    for (int i = 0; i < N; ++i) {
        const int z = static_cast<int>(X[i]);
        if (z >= 1 && z <= 9) {
            GraphicsColourModel(ColourModelRGB);
            IGrColourN(Rgb(sbtnColours[z - 1]));
        }
        if (!(X[i] > 0.1f)) continue;
        GraphicsLineType(0);
        GraphicsLineWidth(2);
        ChartLine(0.0, Y[i], X[i], Y[i]);
    }
}

void Font(double scale) {
    WGrTextFont(100, 0, scale * FONTSIZERATIO * CHWID, scale * FONTSIZERATIO * CHHEIGHT, "Arial");
}

// Draws nothing unless DRILLOUTDEPTH is positive. The band runs from the surface to d below it:
// yupper − d in levels, yupper + d in depths.
void DrillOutBand(float xleft, float xright, float yupper, bool levels) {
    if (!(DRILLOUTDEPTH > 0.0)) return;
    const float d = static_cast<float>(DRILLOUTDEPTH);
    const float yb = levels ? yupper - d : yupper + d;
    Band(xleft, xright, yb, yupper, GraphicsRGB(218, 218, 218));
    GraphicsColourModel(ColourModelRGB);
    IGrColourN(GraphicsRGB(0, 0, 128));
    GraphicsLineWidth(1);
    GraphicsTextAttribute(3, 1);
    Font(1.0);
    double gx = 0.0, gy = 0.0;
    // The label sits 15/16 of the way across and 0.2 axis units toward the surface from the band's
    // base.
    ChartToGraphics(0.0625 * xleft + 0.9375 * xright, levels ? yb + 0.2 : yb - 0.2, gx, gy);
    GraphicsTextLayout(2, {}, 0);
    GraphicsText(gx, gy, "Drill Out");
}

void Titles(int PLOTID, int J, int record, bool levels) {
    GraphicsLineWidth(1);
    GraphicsTextAttribute(3, 1);
    Font(1.1);
    GraphicsColourModel(ColourModelRGB);
    IGrColourN(GraphicsRGB(0, 0, 128));
    GraphicsTextLayout({}, 0.0);
    ChartTitleGap(0.5);
    // Only the middle column carries the record's name, with leading blanks removed.
    if (J == 3 && record >= 1 && record <= MAXRECORDS) {
        std::string name = CPTFILENAME(record).str();
        name.erase(0, name.find_first_not_of(' '));
        ChartTitle(name, "C");
    }
    ChartXTitleGap(0.7);
    const std::string title = PLOTAXISTITLE(PLOTID);
    if (!title.empty()) ChartXTitle(title, "C");
    // The gap shrinks as the column index grows: J = 1 gives 0.75, J = 3 about 0.068.
    ChartYTitleGap(0.15 / ((J - 1) + 0.2));
    ChartYTitle(levels ? "Level (m)" : "Depth (m)", "C9");
    Font(0.95);
    IGrColourN(GraphicsRGB(0, 0, 0));
    ChartDrawBorder();
}

void XAxis(int PLOTID, float ylower) {
    const int grid = GraphicsRGB(192, 192, 192);
    const TickMode mode = TickModeOf(PLOTID);
    // Ticks are placed along the axis bottom, ylower.
    ChartXTickStep(1, ylower);
    ChartXTickLength(0.5);
    ChartDecimals(-1);
    if (mode == TickMode::Explicit)
        ChartXTickValues(USERXC.data(), 6);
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
    // The tick count is capped at MAXPOINTS and floored at zero for the vector.
    const int n = std::min(NUSERY, MAXPOINTS);
    std::vector<float> ticks(static_cast<size_t>(std::max(n, 0)));
    for (int i = 1; i <= n; ++i) {
        const float depth = static_cast<float>(USERYC(i));
        // In levels each depth becomes SURFACELEVEL − depth, e.g. surface 10 and depth 2.5 give a
        // tick at 7.5.
        ticks[static_cast<size_t>(i - 1)] = levels ? top - depth : depth;
    }
    ChartYTickValues(ticks.data(), n);
    ChartYNumberAngle(0, 0);
    ChartNumberScale(1.5);
    ChartYNumbering("NT");
    IGrColourN(grid);
    ChartDrawYAxis(0, grid);
}

// Uses the same marker geometry as DRAWWATERTABLE, but computes the water level directly from
// SURFACELEVEL and WATERDEPTH.
void WaterTable(float xleft, float xright, float ylower, float yupper, bool levels) {
    const float yw = levels ? static_cast<float>(SURFACELEVEL) - static_cast<float>(WATERDEPTH)
                            : static_cast<float>(WATERDEPTH);
    IGrColourN(GraphicsRGB(0, 0, 191));
    GraphicsLineType(3);
    GraphicsLineWidth(1);
    ChartLine(xleft, yw, xright, yw);
    const float p1x = 0.5f * (0.5f * (xleft + xright) + xright);
    const float p2x = p1x - 0.05f * (xright - xleft);
    const float p2y = yw + 0.01f * (yupper - ylower);
    const float p3x = p2x + 0.1f * (xright - xleft);
    GraphicsLineType(0);
    ChartLine(p1x, yw, p2x, p2y);
    ChartLine(p2x, p2y, p3x, p2y);
    ChartLine(p3x, p2y, p1x, yw);
}

} // namespace

void PLOTCPTDATA1(const float *X, const float *Y, int N, int PLOTID, int J) {
    const int savedAttribute = GraphicsInfo(InfoTextAttribute3);
    GraphicsTextAttribute(3, 3);
    // Column J spans 0.2(J−1)..0.2J of the field, e.g. J = 2 gives x1 = 0.245 and x2 = 0.38.
    const float x1 = 0.2f * static_cast<float>(J - 1) + DXL;
    const float x2 = 0.2f * static_cast<float>(J) - DXR;

    ChartNewGraph(6, 1, N, 0, 1);
    ChartGraphOptions(0);
    ChartGraphOption("G");
    // IC plots use yellow; other columns use their column colour plus extra style settings. A J
    // outside 1..5 sets no style.
    if (PLOTID == 11) {
        const int yellow = GraphicsRGB(255, 255, 0);
        ChartSetStyle(1, 0, 0, 0, yellow, yellow, 1);
    } else if (J >= 1 && J <= 5) {
        const int c = Rgb(columnColours[J - 1]);
        ChartSetStyle(1, 0, 0, 0, c, c, 1);
        ChartSetOption(1, 14);
        ChartSetCounts(1, 50);
    }

    // The right edge is USERXC(6), the sixth value the scale call produces, not XDATAMAX(J)
    // itself.
    const float xleft = static_cast<float>(XDATAMIN(J));
    CALCULATEUSERXSCALE(PLOTID, static_cast<float>(XDATAMAX(J)), USERXC);
    const float xright = USERXC(6);

    const bool levels = PLOTINLEVEL != 0;
    const Extremes y = ExtremesOf(Y, N);
    // Depths put the largest value at the bottom and 0 on top. Levels put the lowest level at the
    // bottom and SURFACELEVEL on top.
    const float ylower = levels ? y.low : y.high;
    const float yupper = levels ? static_cast<float>(SURFACELEVEL) : 0.0f;
    ChartUnits(xleft, ylower, xright, yupper);
    ChartArea(x1, DYL, x2, TOP);

    // Backgrounds are drawn before the border and series so that those draw over them.
    if (PLOTID == 11) IcBands(xleft, xright, y);
    if (PLOTID == 14) SbtnBars(X, Y, N);

    const int record = SELECTEDRECORD();
    // A global shared with the band drawing, reset for each column; it is 0 when the selected
    // record is out of range, which hides the band.
    DRILLOUTDEPTH = record >= 1 && record <= MAXRECORDS ? DRILLOUTDEPTHALL(record) : 0.0;
    DrillOutBand(xleft, xright, yupper, levels);
    Titles(PLOTID, J, record, levels);
    XAxis(PLOTID, ylower);
    YAxis(xleft, levels);

    GraphicsColourModel(ColourModelRGB);
    IGrColourN(GraphicsRGB(0, 0, 255));
    // SBTn columns show only their bars, with no series line.
    if (PLOTID != 14) ChartPlotData(X, Y, N);
    IGrColourN(GraphicsRGB(0, 0, 0));
    ChartDrawBorder();
    if (PLOTID == 7 || PLOTID == 8) WaterTable(xleft, xright, ylower, yupper, levels);
    GraphicsTextAttribute(3, savedAttribute);
}
