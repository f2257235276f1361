#pragma once
// Shared between the chart files of the toolkit layer only.
#include "ui/displaylist.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ChartSetStyleData {
    bool styled = false;
    int lineType = 0, symbolMode = 0, close = 0, lineColour = 0, symbolColour = 0;
    int thickness = 1, marker = 14, every = 1;
    double markerSize = 1.0;
};

struct ChartAxisRange {
    double from = 0.0, to = 1.0; // chart units at the low and high end of the chart area
    bool log = false;
};

struct ChartState {
    int serial = 0; // counts the charts begun, to tell their axis texts apart
    int kind = 6, sets = 1, drawn = 0;
    bool grid = false;
    std::vector<ChartSetStyleData> styles = std::vector<ChartSetStyleData>(2);
    std::vector<int> keyColour; // per set drawn: its line colour, type and width for the key
    std::vector<int> keyType, keyWidth;
    double xl = 0.0, yl = 0.0, xr = 1.0, yu = 1.0;
    double ax1 = 0.1, ay1 = 0.1, ax2 = 0.9, ay2 = 0.9; // fractions of the current area
    bool xLog = false, yLog = false;
    std::vector<double> xTicks, yTicks;
    std::optional<double> xAt[3], yAt[3];
    int xAxis = 1, yAxis = 1;
    double xTickLength = 1.0, yTickLength = 1.0;
    int decimals = -1;
    double xNumberAngle = 0.0, yNumberAngle = 0.0;
    double numberGap = 0.5, numberScale = 1.0;
    std::string xNumbering = "NT", xNumberingTop = "NT", yNumbering = "NT";
    double titleGap = 0.5, xTitleGap = 0.5, yTitleGap = 0.5;
    double kx1 = 0.7, ky1 = 0.7, kx2 = 0.95, ky2 = 0.9;
    // The y title as recorded in the field and in a hard copy being captured, and the pixel
    // boxes of the left y numbers: whichever is drawn second moves the title clear.
    std::vector<std::pair<DisplayList *, std::size_t>> yTitle;
    std::vector<std::pair<DisplayList *, std::size_t>> xTitle; // the one below the chart, alike
    std::vector<QRectF> yNumbers;
    std::vector<QRectF> xNumbers; // pixel boxes of the x numbers drawn, kept clear by y ones
    double numberHeight = 0.0;    // character height of the numbers drawn last, 0 before any
};

ChartState &Chart();
// The chart area in field fractions.
QRectF ChartRect();
// The usable range between two ends: equal ends are widened, logarithmic ranges made positive.
ChartAxisRange ChartRange(double from, double to, bool log);
// The usable ranges of the units in force.
ChartAxisRange ChartXRange();
ChartAxisRange ChartYRange();
// Position along an axis as a fraction of the chart area; NaN when it cannot be placed.
double ChartFraction(const ChartAxisRange &range, double value);
// Chart units to field fractions; NaN coordinates when the point cannot be placed.
QPointF ChartToField(double x, double y);
// The same for many points: the chart area and ranges taken once.
struct ChartMapping {
    QRectF rect;
    ChartAxisRange x, y;
};
ChartMapping ChartMap();
QPointF ChartMapPoint(const ChartMapping &m, double x, double y);
// Field height of a character of the font in force, and the field's height over its width.
double ChartCharHeight();
double ChartAspect();
// Clips a polyline or polygon (field fractions) to the chart area.
std::vector<std::vector<QPointF>> ChartClipPolyline(const std::vector<QPointF> &points);
std::vector<QPointF> ChartClipPolygon(const std::vector<QPointF> &points);
