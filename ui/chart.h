#pragma once
// Toolkit layer: XY charts drawn into the current graphics area of the selected field.
// Chart units map onto the chart area; ranges may run either way. Gaps and tick lengths
// are in character heights of the font in force (the y-title gap: a fraction of the space
// between the area's left edge and the chart area).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// kind 6: lines through the points; kind 7: markers only.
void ChartNewGraph(int kind, int sets, int points, int option1 = 0, int option2 = 1);
void ChartGraphOptions(int options);
// "G": grid lines across the chart at the ticks of every axis drawn.
void ChartGraphOption(std::string_view letter, int value = 1);
// symbolMode 0: no markers; otherwise a marker at the points. close 1 joins the last point
// back to the first. Colours in the colour model in force when the set is drawn.
void ChartSetStyle(int set, int lineType, int symbolMode, int close, int lineColour,
                   int symbolColour, int thickness);
// The marker of a set and its size in character heights.
void ChartSetOption(int set, int marker, double size = 1.0);
// A marker at every count-th point.
void ChartSetCounts(int set, int count);
// (xLeft, yLower) at the lower left corner, (xRight, yUpper) at the upper right.
void ChartUnits(double xLeft, double yLower, double xRight, double yUpper);
void IPgUnitsXYZ(double xLeft, double yLower, double xRight, double yUpper);
// Fractions of the current area, y from the bottom.
void ChartArea(double x1, double y1, double x2, double y2);
// "LIN" or "LOG".
void ChartAxisTypes(std::string_view xType, std::string_view yType);
// Explicit ticks (values outside the range are dropped); a count of 0 chooses them.
void ChartXTickValues(const float *values = nullptr, int count = 0);
void ChartYTickValues(const float *values = nullptr, int count = 0);
// Places x axis 1 (default: bottom edge) or 2 (default: top edge) at a y value; y axis 1
// (default: left edge) or 2 (right edge) at an x value.
void ChartXAxisPosition(int axis, std::optional<double> at = {});
void ChartYAxisPosition(int axis, std::optional<double> at = {});
void ChartXTickStep(int axis, std::optional<double> at = {});
void ChartYTickStep(int axis, std::optional<double> at = {});
void ChartXTickLength(double length);
void ChartYTickLength(double length);
// -1: as many decimals as the tick spacing needs; otherwise a fixed count.
void ChartDecimals(int decimals);
// The numbers a linear axis between two ends writes at the ticks it chooses itself, with
// decimals as ChartDecimals takes them; where they would touch, the axis drawn leaves some out.
std::vector<std::string> ChartAxisNumbers(double from, double to, int decimals);
void ChartXNumberAngle(double angle, double spare = 0.0);
void ChartYNumberAngle(double angle, double spare = 0.0);
// Gap of the x numbers from their axis, in character heights.
void ChartNumberGap(double gap);
// Gap of the y numbers from their axis, in tenths of a character height.
void ChartNumberScale(double scale);
// Options: "N" numbers, "T" ticks outward, "I" ticks inward. Numbering chooses x axis 1 (below),
// NumberingTop x axis 2 (above), YNumbering y axis 1 (left) for the next axis drawn.
void ChartXNumbering(std::string_view options);
void ChartXNumberingTop(std::string_view options);
void ChartYNumbering(std::string_view options);
// Titles are drawn at once in the font and colour in force. Placement "C" centred, "L" at the
// start, "R" at the end; a "9" turns the y title to run along the axis.
void ChartTitleGap(double gap);
void ChartTitle(std::string_view text, std::string_view placement = "C");
void ChartXTitleGap(double gap);
void ChartXTitle(std::string_view text, std::string_view placement = "C");
void ChartXTitleTop(std::string_view text, std::string_view placement = "C");
void ChartYTitleGap(double gap);
void ChartYTitle(std::string_view text, std::string_view placement = "C9");
// Draws the current axis with ticks and numbers; grid lines (option "G") take the given line
// type and the given colour, or the colour in force. Numbers are black.
void ChartDrawXAxis(int gridLineType, std::optional<int> gridColour = {});
void ChartDrawYAxis(int gridLineType, std::optional<int> gridColour = {});
void ChartDrawBorder();
// Draws the next data set: points that cannot be placed (NaN, infinite, not positive on a
// logarithmic axis) are skipped and break the line.
void ChartPlotData(const float *xs, const float *ys, int count);
void ChartScatter(const float *xs, const float *ys, int count);
// Filled polygon in chart units with a colour per corner.
void ChartPolygon(const float *xs, const float *ys, const int *colours, int count);
void ChartLine(double x1, double y1, double x2, double y2);
// Polyline in graphics units of the current area.
void ChartPolyline(const float *xs, const float *ys, int count);
// Smooth curve in graphics units through its ends, following the points between.
void ChartSmoothCurve(const float *xs, const float *ys, int count);
void ChartToGraphics(double cx, double cy, double &gx, double &gy);
void ChartKeyArea(double x1, double y1, double x2, double y2);
// The width of key area, as a fraction of the current area, that shows every name whole at the
// font in force.
double ChartKeyWidth(const std::vector<std::string> &names);
// One entry per set drawn so far: a sample of its line and its name (trailing blanks cut).
void ChartDrawKey(const std::vector<std::string> &names, std::string_view options = {});
