/*
 * Builds a fixed two-chart drawing through the Chart, IGr and Graphics calls, and gives tests
 * lookups over a DisplayList. DrawTestCharts clears the full area and sets colour and line state.
 * It then draws the depth profile, and afterwards narrows the area to the right half for the
 * scatter, so the two helpers must run in that order. Items, FindText and AllFinite only read a
 * list's primitives.
 */
#include "chartfixture.h"
#include "ui/chart.h"
#include "ui/graphics.h"

#include <cmath>
#include <limits>

namespace {

void DrawProfile() {
    // Depth runs from 0.1 to 20.0 (i = 199 gives 0.1 × 200). qc climbs 0.1 per sample on a ±9
    // wave, from 12 toward about 32, and fs swings between 20 and 40.
    const int n = 200;
    std::vector<float> depth(n), qc(n), fs(n);
    for (int i = 0; i < n; ++i) {
        depth[i] = 0.1f * float(i + 1);
        qc[i] = 12.0f + 9.0f * std::sin(0.15f * float(i)) + 0.1f * float(i);
        fs[i] = 30.0f + 10.0f * std::cos(0.1f * float(i));
    }
    // One NaN sample gives tests a non-finite value to look for, for example with AllFinite.
    qc[50] = std::numeric_limits<float>::quiet_NaN();
    ChartNewGraph(6, 2, n, 0, 1);
    ChartGraphOption("G");
    ChartSetStyle(1, 0, 0, 0, GraphicsRGB(0, 0, 255), GraphicsRGB(0, 0, 255), 2);
    ChartSetStyle(2, 2, 0, 0, GraphicsRGB(200, 0, 0), GraphicsRGB(200, 0, 0), 1);
    ChartUnits(0.0, 20.0, 50.0, 0.0);
    ChartArea(0.1, 0.12, 0.5, 0.9);
    // A band across the upper part, reaching past the right end of the axis.
    const float bx[4] = {10.0f, 10.0f, 70.0f, 70.0f}, by[4] = {0.0f, 4.0f, 4.0f, 0.0f};
    const int bc[4] = {GraphicsRGB(218, 218, 218), GraphicsRGB(218, 218, 218),
                       GraphicsRGB(218, 218, 218), GraphicsRGB(218, 218, 218)};
    ChartPolygon(bx, by, bc, 4);
    GraphicsColourModel(ColourModelRGB);
    IGrColourN(GraphicsRGB(0, 0, 128));
    WGrTextFont(100, 0, 0.008, 0.028, "Arial");
    ChartTitleGap(0.5);
    ChartTitle("CPT-01 Test Site", "C");
    ChartXTitleGap(0.7);
    ChartXTitle("qc (MPa)", "C");
    ChartYTitleGap(0.6);
    ChartYTitle("Depth (m)", "C9");
    WGrTextFont(100, 0, 0.007, 0.025, "Arial");
    IGrColourN(0);
    ChartDrawBorder();
    ChartXTickStep(1, 20.0);
    ChartXTickLength(0.5);
    ChartDecimals(-1);
    const float xticks[7] = {0, 10, 20, 30, 40, 50, 60};
    ChartXTickValues(xticks, 7);
    ChartAxisTypes("LIN", "LIN");
    ChartNumberGap(0.28);
    ChartXNumbering("NT");
    IGrColourN(GraphicsRGB(192, 192, 192));
    ChartDrawXAxis(1);
    ChartYTickStep(1, 0.0);
    ChartYTickLength(1.0);
    ChartDecimals(1);
    ChartYTickValues();
    ChartNumberScale(1.5);
    ChartYNumbering("NT");
    ChartDrawYAxis(1);
    ChartPlotData(qc.data(), depth.data(), n);
    ChartPlotData(fs.data(), depth.data(), n);
    IGrColourN(0);
    ChartDrawBorder();
    ChartKeyArea(0.11, 0.13, 0.24, 0.22);
    ChartDrawKey({"qc", "fs (x 1/1000)                      "});
}

void DrawScatter() {
    // The scatter takes the right half of the drawing; the profile was drawn before this
    // narrowing.
    IGrArea(0.5, 0.0, 1.0, 1.0);
    ChartNewGraph(7, 1, 5, 0, 1);
    ChartGraphOption("G");
    ChartSetStyle(1, 0, 3, 0, GraphicsRGB(0, 0, 255), GraphicsRGB(220, 0, 0), 1);
    ChartSetOption(1, 14, 1.2);
    ChartUnits(0.1, 1.0, 10.0, 1000.0);
    ChartAxisTypes("LOG", "LOG");
    ChartArea(0.2, 0.12, 0.95, 0.9);
    WGrTextFont(100, 0, 0.008, 0.028, "Arial");
    IGrColourN(GraphicsRGB(0, 0, 191));
    ChartXTitle("Normalized Friction Ratio, Fr", "C");
    ChartYTitleGap(0.5);
    ChartYTitle("Normalized Cone Resistance, Qtn", "C9");
    WGrTextFont(100, 0, 0.007, 0.025, "Arial");
    IGrColourN(0);
    ChartXTickValues();
    ChartYTickValues();
    ChartDecimals(-1);
    ChartNumberGap(0.28);
    ChartXNumbering("NT");
    ChartYNumbering("NT");
    IGrColourN(GraphicsRGB(192, 192, 192));
    ChartDrawXAxis(1);
    ChartDrawYAxis(1);
    IGrColourN(0);
    ChartDrawBorder();
    // ChartSmoothCurve is fed graphics coordinates, so these chart points are converted first,
    // after the units, log axes and area above are set.
    const float cx[4] = {0.1f, 1.0f, 3.0f, 10.0f}, cy[4] = {20.0f, 60.0f, 200.0f, 900.0f};
    float gx[4], gy[4];
    for (int i = 0; i < 4; ++i) {
        double x = 0.0, y = 0.0;
        ChartToGraphics(cx[i], cy[i], x, y);
        gx[i] = float(x);
        gy[i] = float(y);
    }
    GraphicsLineWidth(1);
    ChartSmoothCurve(gx, gy, 4);
    // The fourth point has Fr = 0, which has no logarithm on the LOG x axis.
    const float fr[5] = {0.5f, 1.0f, 2.0f, 0.0f, 4.0f},
                qtn[5] = {50.0f, 120.0f, 30.0f, 80.0f, 400.0f};
    ChartScatter(fr, qtn, 5);
}

} // namespace

// Starting from a cleared full area with fixed colour and line settings keeps earlier drawing
// state out of both charts.
void DrawTestCharts() {
    IGrArea(0.0, 0.0, 1.0, 1.0);
    GraphicsClearArea();
    GraphicsColourModel(ColourModelRGB);
    GraphicsLineWidth(1);
    GraphicsLineType(0);
    DrawProfile();
    DrawScatter();
}

// Pointers into list.items in list order, valid only while the list and its items stay unchanged.
std::vector<const Primitive *> Items(const DisplayList &list, PrimKind kind) {
    std::vector<const Primitive *> out;
    for (const Primitive &p : list.items)
        if (p.kind == kind) out.push_back(&p);
    return out;
}

// Returns the first Text primitive matching exactly, or nullptr.
const Primitive *FindText(const DisplayList &list, const QString &text) {
    for (const Primitive &p : list.items)
        if (p.kind == PrimKind::Text && p.text == text) return &p;
    return nullptr;
}

// A list with no points counts as all finite.
bool AllFinite(const DisplayList &list) {
    for (const Primitive &p : list.items)
        for (const QPointF &q : p.points)
            if (!std::isfinite(q.x()) || !std::isfinite(q.y())) return false;
    return true;
}
