/*
 * Draws the pile head load-settlement chart into dialog 144. The load axis is numbered along the
 * top at settlement 0, settlement grows down the y axis, and the curve is plotted, with a summary
 * of capacities, length and method near the bottom. Titles, axes and data are drawn in sequence,
 * each setting the font and colour it needs. Text attribute 3 is saved first and restored at the
 * end.
 */
#include "pile/drawpscurve.h"
#include "resources/resourceids.h"
#include "ui/chart.h"
#include "ui/dialog.h"
#include "ui/graphics.h"
#include "ui/numbers.h"
#include "ui/trimmedtext.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// This is RGB 192,192,192 packed as red + 256·green + 65536·blue, which is 12632256.
constexpr int GREY = 192 + 256 * 192 + 65536 * 192;

// The toolkit sizes text by its height alone: a height of 1.05 character widths (fractions of
// this tall field) gives the characters the widths this chart was laid out for.
void Font(int style, double width) {
    WGrTextFont(102, style, width, 1.05 * width);
}

// Each title takes the font set just before it: the main title at 0.018 and the axis titles at
// 0.016. The border is drawn last, in dark grey.
void Titles() {
    GraphicsColourModel(ColourModelRGB);
    IGrColourN(0);
    ChartTitleGap(0.7);
    Font(1, 0.018);
    ChartXTitleGap(0.45);
    ChartXTitle("Pile Axial Load vs Settlement - Pile Head", "C");
    Font(1, 0.016);
    ChartXTitleGap(0.65);
    ChartXTitleTop("Axial Load at Pile Head (kN)", "C");
    ChartYTitleGap(0.8);
    ChartYTitle("Settlement (mm)", "C9");
    IGrColourN(GraphicsRGB(60, 60, 60));
    ChartDrawBorder();
}

// Loads numbered along the top, at settlement 0.
void LoadAxis() {
    Font(0, 0.015);
    ChartXAxisPosition(2, 0.0);
    ChartXTickLength(1.0);
    ChartDecimals(-1);
    ChartXTickValues();
    ChartXNumberAngle(0, 0);
    ChartNumberGap(0.25);
    ChartXNumberingTop("NI");
    IGrColourN(GREY);
    // Axis and grid lines are drawn in GREY, and the colour then returns to 0 for what follows.
    ChartDrawXAxis(3, GREY);
    IGrColourN(0);
}

void SettlementAxis() {
    ChartYAxisPosition(1, 0.0);
    ChartYTickLength(1.0);
    ChartDecimals(1);
    ChartYTickValues();
    ChartYNumberAngle(0, 0);
    ChartNumberScale(1.0);
    ChartYNumbering("NI");
    IGrColourN(GREY);
    ChartDrawYAxis(3, GREY);
    IGrColourN(0);
}

// One summary line: f is its height as a fraction of ybot, with label and value split at the
// equals sign.
struct SummaryLine {
    double f;
    std::string label, value; // the value from its equals sign on
};

// Trailing blanks cut; the value's own leading blanks kept.
SummaryLine Split(double f, const std::string &text) {
    // Each text must contain '='; all five built in Summary do. "Pile Length (m)   =    12.00"
    // gives label "Pile Length (m)" and value "=    12.00".
    const std::size_t equals = text.find('=');
    std::string label = text.substr(0, equals), value = text.substr(equals);
    // An all-blank part makes npos + 1 wrap to 0 and becomes empty.
    label.erase(label.find_last_not_of(' ') + 1);
    value.erase(value.find_last_not_of(' ') + 1);
    return {f, label, value};
}

// The equals signs line up one blank after the widest label; a block wider than the chart
// takes a smaller font. A white ground keeps the grid lines out of the text.
void DrawSummary(const std::vector<SummaryLine> &lines, float xmax, float ybot) {
    double left = 0.0, right = 0.0, top = 0.0, bottom = 0.0, y = 0.0;
    // The block's left edge is at 5% of the load axis, and its top and bottom at 0.845 and 0.995
    // of ybot, all converted to graphics units.
    ChartToGraphics(0.05 * double(xmax), 0.0, left, y);
    ChartToGraphics(double(xmax), 0.845 * double(ybot), right, top);
    ChartToGraphics(double(xmax), 0.995 * double(ybot), right, bottom);
    // Measures, in the current font, the widest label including its separating blank and the
    // widest value.
    auto widths = [&lines](double &label, double &value) {
        label = value = 0.0;
        for (const SummaryLine &line : lines) {
            label = std::max(label, GraphicsTextWidth(line.label + " "));
            value = std::max(value, GraphicsTextWidth(line.value));
        }
    };
    // The starting size of 0.016 matches the Font call in Summary just before.
    double label = 0.0, value = 0.0, size = 0.016;
    widths(label, value);
    // The room is 98% of the span from the block's left edge to the end of the load axis.
    const double room = 0.98 * (right - left);
    if (label + value > room) {
        // The font shrinks in proportion, then widths are measured again. For example, room 0.49
        // and widths totalling 0.56 give size 0.016 × 0.875 = 0.014.
        size *= room / (label + value);
        Font(0, size);
        widths(label, value);
    }
    GraphicsFillStyle(FillSolid);
    IGrColourN(GraphicsRGB(255, 255, 255));
    // The white ground is exactly as wide as the widest label plus the widest value.
    IGrRectangle(left, top, left + label + value, bottom);
    GraphicsFillStyle(FillHollow);
    IGrColourN(GraphicsRGB(0, 0, 219));
    for (const SummaryLine &line : lines) {
        double gx = 0.0, gy = 0.0;
        // Values start at gx + label, so every equals sign lines up in one column.
        ChartToGraphics(0.05 * double(xmax), line.f * double(ybot), gx, gy);
        GraphicsText(gx, gy, line.label);
        GraphicsText(gx + label, gy, line.value);
    }
}

// The lines stand at a twentieth of the load axis, the lowest at 0.98 of the settlement axis.
void Summary(float xmax, float ybot, double US, double UB, double L) {
    // Resistances are multiplied by 1000 to the kN the labels name, and the capacity is their sum.
    // For example, US 0.8 and UB 0.4 show as 800, 400 and 1200.
    const float us = float(US) * 1000.0f, ub = float(UB) * 1000.0f;
    const std::string length = TRIMMEDTEXT(IDoubleToString(L, "(F10.2)"));
    const std::vector<SummaryLine> lines = {
        Split(0.86,
              "Ultimate Axial Pile Capacity (kN)           = " + IRealToString(us + ub, "(F10.1)")),
        Split(0.89, "Pile Length (m)                                      =    " + length),
        Split(0.92, "Ultimate End Bearing Resistance (kN)  = " + IRealToString(ub, "(F10.1)")),
        Split(0.95, "Ultimate Shaft Resistance (kN)             = " + IRealToString(us, "(F10.1)")),
        Split(0.98, "Settlement Analysis Method                  = Fleming's Method"),
    };
    Font(0, 0.016);
    GraphicsTextLayout(0, 0.0, 1);
    DrawSummary(lines, xmax, ybot);
    // The colour returns to 0 after the blue summary text.
    IGrColourN(0);
}

} // namespace

void DRAWPSCURVE(const double *LOADHEAD, const double *DISPHEAD, int N, double US, double UB,
                 double L) {
    // Settlement is plotted as the absolute displacement times 1000, so it is never negative.
    std::vector<float> x(static_cast<size_t>(N)), y(static_cast<size_t>(N));
    for (int i = 0; i < N; ++i) {
        x[size_t(i)] = float(LOADHEAD[i]);
        y[size_t(i)] = std::abs(float(DISPHEAD[i])) * 1000.0f;
    }
    // N must be at least 1 for these maxima; DISPLAYPSCURVE passes 50. The load axis ends 5% past
    // the largest load and the settlement axis 20% past the deepest point. A deepest point of 10
    // gives ybot 12, so the curve ends at 10, just above the summary block starting at 0.845 × 12
    // ≈ 10.1.
    const float xmax = 1.05f * *std::max_element(x.begin(), x.end());
    const float ybot = 1.2f * *std::max_element(y.begin(), y.end());
    WDialogSelect(IDD_PSCURVE);
    IGrSelect(GraphicsDialogField, IDF_PSCURVEPLOT);
    IGrArea(0.0, 0.0, 1.0, 1.0);
    GraphicsClearArea();
    // Attribute 3 is set to 3 for the summary text and restored from this value afterwards.
    const int savedAttribute = GraphicsInfo(InfoTextAttribute3);
    ChartNewGraph(6, 1, N, 0, 1);
    ChartGraphOption("G", 1);
    ChartSetStyle(1, 0, 3, 0, GraphicsRGB(0, 0, 199), GraphicsRGB(255, 0, 0), 2);
    ChartSetOption(1, 14);
    ChartSetCounts(1, 1);
    // The settlement range is given from ybot to 0, which puts settlement 0 along the top with the
    // load numbering.
    ChartUnits(0.0, ybot, xmax, 0.0);
    ChartArea(0.125, 0.1, 0.975, 0.9);
    Titles();
    LoadAxis();
    SettlementAxis();
    Font(0, 0.0133);
    ChartPlotData(x.data(), y.data(), N);
    GraphicsTextAttribute(3, 3);
    Summary(xmax, ybot, US, UB, L);
    GraphicsTextAttribute(3, savedAttribute);
}
