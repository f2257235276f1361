#include "wickdrain/plotconsolidationdegree.h"
#include "ui/chart.h"
#include "ui/graphics.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Names of 32 characters each, as the key takes them.
const std::vector<std::string> curveNames = {"Consolidation without wick drain",
                                             "Consolidation with wick drain   "};

constexpr double CHWID = 0.0133;
constexpr double CHHEIGHT = 0.0333;
constexpr std::string_view TITLE = "Degree of Consolidation vesus Time";

// The title keeps its whole text: on a field too narrow for it at the chart's size it is set
// smaller, to fit across the field; the kit keeps it legible, and shortens it only where even
// that does not fit.
void TitleFont() {
    WGrTextFont(102, 1, CHWID, CHHEIGHT);
    const double width = GraphicsTextWidth(TITLE);
    if (width > 0.98) WGrTextFont(102, 1, CHWID, CHHEIGHT * 0.98 / width);
}

void Titles() {
    TitleFont();
    IGrColourN(0);
    // Above the time numbers, which stand above the plot.
    ChartTitleGap(1.5);
    ChartTitle(TITLE, "C");
    WGrTextFont(102, 0, CHWID, CHHEIGHT);
    ChartXTitleGap(0.7);
    ChartXTitle("Time (yrs)", "C");
    ChartYTitleGap(0.8);
    ChartYTitle("Degree of Consolidation (%)", "C9");
    IGrColourN(0);
    ChartDrawBorder();
}

// Numbered above the frame, clear of the curves and of the degree numbers; the axis itself
// stays at 1 %.
void TimeAxis() {
    ChartXAxisPosition(2, 1.0);
    ChartXTickLength(1.0);
    ChartDecimals(1);
    ChartXTickValues();
    ChartXNumberAngle(0, 0);
    ChartNumberGap(0.38);
    ChartXNumberingTop("NI");
    GraphicsColourModel(ColourModelRGB);
    IGrColourN(GraphicsRGB(192, 192, 192));
    ChartDrawXAxis(4);
    IGrColourN(0);
}

void DegreeAxis() {
    ChartYAxisPosition(1, 0.0);
    ChartYTickLength(1.0);
    ChartDecimals(1);
    ChartYTickValues();
    ChartYNumberAngle(0, 0);
    ChartNumberScale(1.5);
    ChartYNumbering("NI");
    GraphicsColourModel(ColourModelRGB);
    IGrColourN(GraphicsRGB(192, 192, 192));
    ChartDrawYAxis(3);
    IGrColourN(0);
    ChartDrawBorder();
}

// The left margin holds the widest degree number beside the turned title, which keeps a third of
// its line clear of the numbers, and a pixel from the edge.
double LeftMargin() {
    WGrTextFont(102, 0, CHWID, CHHEIGHT);
    return std::max(0.1, 1.45 * GraphicsTextHeightAcross() + GraphicsTextWidth("100.0"));
}

// The key keeps its place where its names fit at a legible size, smaller than the chart's font if
// need be, and reaches further left, within the chart, where they do not. The template raises a
// font asked for at no height to the legible floor.
double KeyLeft(double left) {
    WGrTextFont(102, 0, CHWID, 1e-9);
    const double key = ChartKeyWidth(curveNames);
    WGrTextFont(102, 0, CHWID, CHHEIGHT);
    return std::clamp(0.95 - key, left, 0.6);
}

} // namespace

void PLOTCONSOLIDATIONDEGREE(const float *XVALUES, const float *YVALUES, int NPOINTS, int NCURVES,
                             float TMAX) {
    const int savedAttribute = GraphicsInfo(InfoTextAttribute3);
    GraphicsTextAttribute(3, 3);
    ChartNewGraph(6, NCURVES, NPOINTS, 0, 1);
    ChartGraphOption("G", 1);
    // Open curves: a closing segment back to the origin would cut across the plot.
    ChartSetStyle(1, 0, 0, 0, 255, GraphicsRGB(57, 143, 159), 1);
    ChartSetStyle(2, 0, 0, 0, GraphicsRGB(0, 128, 0), GraphicsRGB(89, 159, 191), 1);
    IPgUnitsXYZ(0.0, 100.0, TMAX, 0.0);
    const double left = LeftMargin();
    ChartArea(left, 0.1, 0.975, 0.9);
    Titles();
    TimeAxis();
    DegreeAxis();
    for (int j = 0; j < NCURVES; ++j) {
        const std::size_t column = std::size_t(j) * std::size_t(NPOINTS);
        ChartPlotData(XVALUES + column, YVALUES + column, NPOINTS);
    }
    // The lower part of the key's place, clear of the time numbers along the top.
    ChartKeyArea(KeyLeft(left), 0.75, 0.95, 0.84);
    ChartDrawKey(curveNames);
    GraphicsTextAttribute(3, savedAttribute);
}
