/*
 * Draws the normalized soil behaviour type chart on log axes, with Fr across and Qtn up, and then
 * plots the record's points over it. PLOTCPTSBTNDATA sets up the graph and fills the nine zone
 * polygons. It then adds titles and axes, smooths the zone boundaries, scatters the N points and
 * writes the zone numbers, in that order, so each layer paints over the ones before it. The
 * caller's text attribute 3 is restored on return, while the line width is left at 1 and the
 * colour model at RGB.
 */
#include "sbtnchart/plotcptsbtndata.h"
#include "data/variables.h"
#include "plots/panelrecordname.h"
#include "plots/sbtnzonecolours.h"
#include "plots/selectedrecord.h"
#include "plots/setupyaxis.h"
#include "plots/titledaxismargin.h"
#include "sbtnchart/sbtnchartgeometry.h"
#include "ui/chart.h"
#include "ui/graphics.h"

#include <string>
#include <vector>

namespace {

// k runs 0 to 8 for zones 1 to 9, and every vertex of a polygon is given that zone's colour.
void FillZones() {
    // The colour lists are packed RGB whatever model the caller left in force.
    GraphicsColourModel(ColourModelRGB);
    for (int k = 0; k < 9; ++k) {
        const std::span<const SbtnVertex> polygon = SBTNCHARTPOLYGONS[k];
        const int colour =
            GraphicsRGB(SBTNZONECOLOURS[k][0], SBTNZONECOLOURS[k][1], SBTNZONECOLOURS[k][2]);
        // ChartPolygon takes parallel arrays, so each vertex is split into an Fr list and a Qtn
        // list.
        std::vector<float> fr, qtn;
        for (const SbtnVertex &v : polygon) {
            fr.push_back(v.fr);
            qtn.push_back(v.qtn);
        }
        const std::vector<int> colours(polygon.size(), colour);
        ChartPolygon(fr.data(), qtn.data(), colours.data(), static_cast<int>(polygon.size()));
    }
}

// Leading and trailing blanks cut; empty when the list has no record selected.
std::string SelectedName() {
    const int NUM = SELECTEDRECORD();
    // Record 0, and any number past CPTFILENUM, fetches no name.
    if (NUM < 1 || NUM > CPTFILENUM) return std::string();
    return PANELRECORDNAME(NUM);
}

void TitleFont() {
    WGrTextFont(100, 0, 0.0158396, 0.0329997, "Arial");
}

void NumberFont() {
    WGrTextFont(100, 0, 0.0143996, 0.0299997, "Arial");
}

// The left margin holds the widest Qtn number beside the turned title, each at its own size.
double LeftMargin() {
    // Measures the title at its own size first; NumberFont is the font still set on return. The
    // string 1000 stands for the widest number because the Qtn axis ends at 1000.
    TitleFont();
    const double title = GraphicsTextHeightAcross();
    NumberFont();
    return TITLEDAXISMARGIN(0.1, title, GraphicsTextWidth("1000"));
}

void Titles() {
    TitleFont();
    GraphicsColourModel(ColourModelRGB);
    IGrColourN(GraphicsRGB(0, 0, 191));
    const std::string name = SelectedName();
    GraphicsTextLayout({}, 0.0);
    ChartTitleGap(0.5);
    // An empty name leaves the chart without a main title.
    if (!name.empty()) ChartTitle(name, "C");
    ChartXTitleGap(0.8);
    ChartXTitle("Normalized Friction Ratio, Fr", "C");
    ChartYTitleGap(0.8);
    ChartYTitle("Normalized Cone Resistance, Qtn", "C9");
}

void Axes() {
    NumberFont();
    IGrColourN(GraphicsRGB(0, 0, 0));
    ChartDrawBorder();
    ChartXTickStep(1, 1.0);
    ChartXTickLength(1.0);
    ChartDecimals(-1);
    ChartXTickValues(nullptr, 0);
    ChartXNumberAngle(0, 0);
    ChartNumberGap(0.45);
    ChartXNumbering("NT");
    ChartDrawXAxis(0);
    SETUPYAXIS({}, -1);
    ChartDrawYAxis(0);
}

// Smoothed on the chart as displayed: the points go through the log axes first.
void BoundaryCurves() {
    IGrColourN(GraphicsRGB(63, 63, 63));
    GraphicsLineWidth(2);
    for (const SbtnCurve &curve : SBTNCHARTCURVES) {
        // curve.polygon and the vertex indices are 1-based, and first..last is inclusive: first 2
        // and last 5 take polygon[1] to polygon[4].
        const std::span<const SbtnVertex> polygon = SBTNCHARTPOLYGONS[curve.polygon - 1];
        std::vector<float> gx, gy;
        for (int i = curve.first; i <= curve.last; ++i) {
            double x = 0.0, y = 0.0;
            const SbtnVertex &v = polygon[static_cast<size_t>(i - 1)];
            ChartToGraphics(v.fr, v.qtn, x, y);
            gx.push_back(static_cast<float>(x));
            gy.push_back(static_cast<float>(y));
        }
        ChartSmoothCurve(gx.data(), gy.data(), static_cast<int>(gx.size()));
    }
}

// In the colour the markers leave in force.
void ZoneNumbers() {
    WGrTextFont(100, 0, 0.0129597, 0.0269997, "Arial");
    for (int k = 0; k < 9; ++k) {
        double x = 0.0, y = 0.0;
        ChartToGraphics(SBTNCHARTANCHORS[k].fr, SBTNCHARTANCHORS[k].qtn, x, y);
        GraphicsText(x, y, std::to_string(k + 1));
    }
}

} // namespace

void PLOTCPTSBTNDATA(const float *X, const float *Y, int N) {
    const int savedAttribute = GraphicsInfo(InfoTextAttribute3);
    GraphicsTextAttribute(3, 3);

    ChartNewGraph(7, 1, N, 0, 1);
    ChartGraphOptions(0);
    ChartGraphOption("G");
    ChartSetStyle(1, 0, 3, 0, GraphicsRGB(0, 0, 255), GraphicsRGB(255, 255, 0), 1);
    ChartSetOption(1, 14, 1.15);
    // Fr runs 0.1 to 10 and Qtn 1 to 1000, the same ends at or beyond which LOADSBTNPLOT's InRange
    // sets a coordinate to 0.
    ChartUnits(0.1, 1.0, 10.0, 1000.0);
    ChartAxisTypes("LOG", "LOG");
    // Set before BoundaryCurves and ZoneNumbers place their points with ChartToGraphics.
    ChartArea(LeftMargin(), 0.1, 0.95, 0.95);

    FillZones();
    GraphicsLineWidth(1);
    Titles();
    Axes();
    BoundaryCurves();

    WGrTextFont(0.01, 0.01);
    GraphicsColourModel(ColourModelRGB);
    // N is 0 when LOADSBTNPLOT has no record selected; the zones, axes and curves are drawn all
    // the same.
    ChartScatter(X, Y, N);
    ZoneNumbers();

    GraphicsLineWidth(1);
    GraphicsTextAttribute(3, savedAttribute);
}
