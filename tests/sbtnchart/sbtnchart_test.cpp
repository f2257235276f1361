// The normalised SBTn chart window: its geometry tables, the drawing of the chart of the
// current record and the window's title and legend.
#include "../support/importsounding.h"
#include "../support/press.h"
#include "../support/programwindows.h"
#include "app/routetables.h"
#include "data/variables.h"
#include "engine/sbtnpolygons.h"
#include "resources/resourceids.h"
#include "sbtnchart/loadsbtnplot.h"
#include "sbtnchart/sbtnchartgeometry.h"
#include "sbtnchart/showsbtnplot.h"
#include "ui/dialog.h"
#include "ui/displaylist.h"
#include "ui/internal.h"
#include "ui/uistate.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Packs a colour with red in the low byte, green in the next byte and blue in the third. For
// example, Rgb(0, 0, 191) gives 191 * 65536 = 12517376, which is the form the display list's
// colours are compared in.
int Rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

// Six significant digits, as the geometry is tabulated.
void ExpectSix(double seen, double wanted, const std::string &what) {
    // The tolerance is relative to the wanted value. For 102.915 the allowed gap is about 0.0005,
    // so a table value only has to agree to six significant digits. A wanted value of 0 would
    // allow no gap at all.
    EXPECT_NEAR(seen, wanted, 5e-6 * std::abs(wanted)) << what;
}

// Collects pointers to primitives of one kind in drawing order, so that a test can read the k-th
// one as zone k+1. The pointers refer into the list and must be used before the list is drawn
// again.
std::vector<const Primitive *> Items(const DisplayList &list, PrimKind kind) {
    std::vector<const Primitive *> found;
    for (const Primitive &p : list.items)
        if (p.kind == kind) found.push_back(&p);
    return found;
}

// Returns the first text primitive that matches both the string and the colour, or null. The same
// words in another colour do not count.
const Primitive *FindText(const DisplayList &list, const QString &text, int colour) {
    for (const Primitive &p : list.items)
        if (p.kind == PrimKind::Text && p.text == text && p.colour == colour) return &p;
    return nullptr;
}

// The left edge of the chart's frame: 0.1 of the field, or more where the Qtn numbers and the
// turned title need it.
double FrameLeft(const DisplayList &list) {
    // The first unfilled rectangle is taken as the frame, and its smaller x is the left edge.
    // Filled rectangles are skipped.
    for (const Primitive &p : list.items)
        if (p.kind == PrimKind::Rectangle && !p.filled)
            return std::min(p.points[0].x(), p.points[1].x());
    // If no frame rectangle is drawn, the default margin is used.
    return 0.1;
}

// Where a chart point lands on the field: log axes Fr 0.1 to 10 and Qtn 1 to 1000 over the
// frame's left edge to 0.95 of the field across, 0.1 to 0.95 up.
QPointF Place(double fr, double qtn, double left) {
    // Worked example with left 0.1: Fr 1 has log10 0, so x = 0.1 + 0.85 * 1 / 2 = 0.525. Qtn 100
    // gives y = 0.1 + 0.85 * 2 / 3 ≈ 0.667.
    return QPointF(left + (0.95 - left) * (std::log10(fr) + 1.0) / 2.0,
                   0.1 + 0.85 * std::log10(qtn) / 3.0);
}

// Fill colours of zones 1 to 9 in drawing order. They differ by a few units from the legend
// swatches checked in the last test.
const int zoneColours[9] = {Rgb(215, 34, 25),  Rgb(180, 101, 60),  Rgb(70, 85, 116),
                            Rgb(64, 142, 129), Rgb(119, 199, 126), Rgb(187, 159, 94),
                            Rgb(236, 151, 70), Rgb(145, 145, 145), Rgb(218, 218, 218)};

// Checks each of the nine zone polygons for its vertex count and for its bounding box in Fr and in
// Qtn.
TEST(SbtnChartTables, PolygonsHaveTheirVertexCountsAndExtents) {
    struct Extent {
        size_t count;
        double frLow, frHigh, qtnLow, qtnHigh;
    };
    // For each zone: the vertex count, then the lowest and highest Fr, then the lowest and highest
    // Qtn. Zone 1 reaches Fr 0.0991276, just left of the chart's 0.1 edge.
    const Extent extents[9] = {
        {30, 0.0991276, 1.72, 1, 10.1802},    {21, 1.6672, 10.039, 1, 7.85129},
        {56, 0.699552, 10, 1.10537, 63.6865}, {58, 0.295538, 6.16985, 4.66991, 102.915},
        {61, 0.1, 3.89291, 8.29313, 233.415}, {57, 0.1, 2.52169, 27.2106, 1000},
        {23, 0.1, 1.01077, 156.168, 1000},    {26, 1.38699, 4.93681, 102.915, 1000},
        {23, 3.89291, 10, 55.7017, 1000},
    };
    size_t total = 0;
    for (int k = 0; k < 9; ++k) {
        const auto &polygon = SBTNCHARTPOLYGONS[k];
        const std::string zone = "zone " + std::to_string(k + 1);
        // Stops the whole test at the first wrong count.
        ASSERT_EQ(polygon.size(), extents[k].count) << zone;
        total += polygon.size();
        // minmax_element returns iterators to the smallest and largest vertex under the given
        // comparison. Only their values are checked, so which vertex wins a tie does not matter.
        auto [frLow, frHigh] = std::minmax_element(polygon.begin(), polygon.end(),
                                                   [](auto &a, auto &b) { return a.fr < b.fr; });
        auto [qLow, qHigh] = std::minmax_element(polygon.begin(), polygon.end(),
                                                 [](auto &a, auto &b) { return a.qtn < b.qtn; });
        ExpectSix(frLow->fr, extents[k].frLow, zone);
        ExpectSix(frHigh->fr, extents[k].frHigh, zone);
        ExpectSix(qLow->qtn, extents[k].qtnLow, zone);
        ExpectSix(qHigh->qtn, extents[k].qtnHigh, zone);
    }
    // 30 + 21 + 56 + 58 + 61 + 57 + 23 + 26 + 23 = 355 vertices in all.
    EXPECT_EQ(total, 355u);
}

// The zoning keeps its own copy; they agree everywhere but in one vertex.
TEST(SbtnChartTables, EqualsTheZoningCopyExceptVertex29OfZone1) {
    // Zone k's vertices are compared by index with FRk and QTNk, using exact float equality.
    const float *fr[9] = {FR1, FR2, FR3, FR4, FR5, FR6, FR7, FR8, FR9};
    const float *qtn[9] = {QTN1, QTN2, QTN3, QTN4, QTN5, QTN6, QTN7, QTN8, QTN9};
    int differ = 0;
    for (int k = 0; k < 9; ++k)
        for (size_t i = 0; i < SBTNCHARTPOLYGONS[k].size(); ++i) {
            const SbtnVertex &v = SBTNCHARTPOLYGONS[k][i];
            // Equal vertices are skipped. Any other vertex is counted and must be zone 1's 29th
            // vertex, which is index 28.
            if (v.fr == fr[k][i] && v.qtn == qtn[k][i]) continue;
            ++differ;
            EXPECT_TRUE(k == 0 && i == 28) << "zone " << k + 1 << " vertex " << i + 1;
        }
    EXPECT_EQ(differ, 1);
    // In the chart's table, that vertex is Fr 1.72 and Qtn 1, which is also zone 1's largest Fr in
    // the extents above.
    EXPECT_EQ(SBTNCHARTPOLYGONS[0][28].fr, 1.72f);
    EXPECT_EQ(SBTNCHARTPOLYGONS[0][28].qtn, 1.0f);
}

// Each boundary curve names a polygon, 1-based, and an inclusive 1-based range of that polygon's
// vertices from first to last.
TEST(SbtnChartTables, CurvesRunBetweenTheirEndPoints) {
    struct Ends {
        int polygon, points;
        double frFrom, qtnFrom, frTo, qtnTo;
    };
    // For each curve: the polygon, the number of vertices in its range, and its start and end
    // points. Curves 7 and 8 both run along polygon 8.
    const Ends ends[9] = {
        {1, 29, 0.1, 10.0975, 1.72, 1},
        {2, 19, 1.6672, 1.10537, 10.039, 7.85129},
        {3, 23, 0.699552, 4.66991, 6.16985, 63.6865},
        {4, 23, 0.295538, 8.29313, 3.89291, 102.915},
        {5, 26, 0.1, 27.2106, 2.52169, 233.415},
        {6, 22, 0.1, 156.168, 1.01077, 1000},
        {8, 15, 1.38699, 1000, 3.89291, 102.915},
        {8, 12, 3.89291, 102.915, 4.93681, 1000},
        {9, 11, 3.89291, 102.915, 10, 56.1578},
    };
    for (int c = 0; c < 9; ++c) {
        const SbtnCurve &curve = SBTNCHARTCURVES[c];
        const std::string name = "curve " + std::to_string(c + 1);
        EXPECT_EQ(curve.polygon, ends[c].polygon) << name;
        // The range is inclusive, so first 1 and last 29 make 29 points.
        EXPECT_EQ(curve.last - curve.first + 1, ends[c].points) << name;
        const auto &polygon = SBTNCHARTPOLYGONS[curve.polygon - 1];
        // The range is checked before it is used to index, because first and last are 1-based and
        // are lowered by one below.
        ASSERT_GE(curve.first, 1);
        ASSERT_LE(size_t(curve.last), polygon.size());
        const SbtnVertex &from = polygon[size_t(curve.first - 1)];
        const SbtnVertex &to = polygon[size_t(curve.last - 1)];
        ExpectSix(from.fr, ends[c].frFrom, name);
        ExpectSix(from.qtn, ends[c].qtnFrom, name);
        ExpectSix(to.fr, ends[c].frTo, name);
        ExpectSix(to.qtn, ends[c].qtnTo, name);
    }
    // Curves 7 to 9 meet where zones 4, 5, 8 and 9 do.
    const SbtnVertex meet = SBTNCHARTPOLYGONS[7][size_t(SBTNCHARTCURVES[6].last - 1)];
    ExpectSix(meet.fr, 3.89291, "meeting point");
    ExpectSix(meet.qtn, 102.915, "meeting point");
    // Curves 8 and 9 must start exactly at that vertex, not just agree to six digits.
    for (int c = 7; c < 9; ++c) {
        const SbtnVertex &start =
            SBTNCHARTPOLYGONS[SBTNCHARTCURVES[c].polygon - 1][size_t(SBTNCHARTCURVES[c].first - 1)];
        EXPECT_EQ(start.fr, meet.fr);
        EXPECT_EQ(start.qtn, meet.qtn);
    }
}

// Each anchor is the chart point in Fr and Qtn where a zone's number is written.
TEST(SbtnChartTables, ZoneNumberAnchors) {
    const double anchors[9][2] = {{0.3, 3},  {7, 1.5},   {5, 7},   {1, 10}, {0.5, 20},
                                  {0.3, 80}, {0.3, 600}, {3, 500}, {7, 400}};
    for (int k = 0; k < 9; ++k) {
        EXPECT_FLOAT_EQ(SBTNCHARTANCHORS[k].fr, anchors[k][0]) << "zone " << k + 1;
        EXPECT_FLOAT_EQ(SBTNCHARTANCHORS[k].qtn, anchors[k][1]) << "zone " << k + 1;
    }
}

// Clay over sand in five points, water at 1 m.
const char *Sounding = "1.0 0.8 30 60\n"
                       "2.0 1.0 35 120\n"
                       "3.0 6.0 40 30\n"
                       "4.0 12.0 60 40\n"
                       "5.0 15.0 80 50\n";

// Every test starts from the program's windows and an imported five-point record. CPTLINE holds
// the number of points.
class SbtnChart : public testing::Test {
  protected:
    void SetUp() override {
        StartProgramWindows();
        ImportSounding(Sounding);
        // If the import did not give five points, the test stops here.
        ASSERT_EQ(CPTLINE, 5);
    }
    // Fetched anew on each call, so it shows the latest drawing of the chart field.
    const DisplayList &Chart() { return *UiGraphicsList(IDD_SBTNCHART, IDF_SBTNCHART); }
    // Puts points straight into the working set.
    void Points(const std::vector<std::pair<double, double>> &points) {
        // Overwrites the point count and the 1-based Fr and Qtn arrays. Other columns keep their
        // imported values. An empty vector sets the count to 0.
        CPTLINE = int(points.size());
        for (size_t i = 0; i < points.size(); ++i) {
            CPTFR(int(i) + 1) = points[i].first;
            CPTQTN(int(i) + 1) = points[i].second;
        }
    }
    // Zones, boundary curves and zone numbers, always drawn.
    void ExpectBackground() {
        const DisplayList &chart = Chart();
        std::vector<const Primitive *> fills = Items(chart, PrimKind::Polygon);
        // Exactly nine filled polygons, in zone order, so the k-th fill must have zone k+1's
        // colour.
        ASSERT_EQ(fills.size(), 9u);
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(fills[size_t(k)]->colour, zoneColours[k]) << "zone " << k + 1;
        // Boundary curves are told apart from other polylines by their dark grey colour and line
        // width 2.
        int curves = 0;
        for (const Primitive *p : Items(chart, PrimKind::Polyline))
            if (p->colour == Rgb(63, 63, 63) && p->lineWidth == 2) ++curves;
        EXPECT_EQ(curves, 9);
        const double anchors[9][2] = {{0.3, 3},  {7, 1.5},   {5, 7},   {1, 10}, {0.5, 20},
                                      {0.3, 80}, {0.3, 600}, {3, 500}, {7, 400}};
        for (int k = 0; k < 9; ++k) {
            const Primitive *label = FindText(chart, QString::number(k + 1), Rgb(255, 255, 0));
            ASSERT_TRUE(label) << "zone number " << k + 1;
            // The frame's left edge is read from the drawing itself, because the margin can grow.
            const QPointF want = Place(anchors[k][0], anchors[k][1], FrameLeft(chart));
            EXPECT_NEAR(label->points[0].x(), want.x(), 1e-6);
            EXPECT_NEAR(label->points[0].y(), want.y(), 1e-6);
        }
        // Both axis titles are drawn in dark blue.
        EXPECT_TRUE(FindText(chart, "Normalized Friction Ratio, Fr", Rgb(0, 0, 191)));
        EXPECT_TRUE(FindText(chart, "Normalized Cone Resistance, Qtn", Rgb(0, 0, 191)));
    }
};

// The expected marker count uses the strict limits of both ranges, so imported points outside the
// chart are left unmarked.
TEST_F(SbtnChart, ImportedRecordDrawsOneMarkerPerPointInsideTheFrame) {
    LOADSBTNPLOT();
    ExpectBackground();
    int inside = 0;
    for (int i = 1; i <= CPTLINE; ++i)
        if (CPTFR(i) > 0.1 && CPTFR(i) < 10 && CPTQTN(i) > 1 && CPTQTN(i) < 1000) ++inside;
    // Guards against the test passing with no markers at all.
    ASSERT_GT(inside, 0);
    EXPECT_EQ(Items(Chart(), PrimKind::Marker).size(), size_t(inside));
    // The record's name is drawn in dark blue, as the title test below shows for a renamed record.
    EXPECT_TRUE(FindText(Chart(), "cpt", Rgb(0, 0, 191)));
}

// Points on an edge, outside a range, NaN, negative or zero are all unmarked. Only the four cases
// strictly inside both ranges are marked, in point order.
TEST_F(SbtnChart, OnlyPointsStrictlyInsideBothRangesAreMarked) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double fr, qtn;
        bool shown;
    };
    const Case cases[] = {
        {0.1, 50, false},      {10, 50, false},       {1, 1, false},        {1, 1000, false},
        {0.1000001, 50, true}, {9.9999, 999.9, true}, {1, 1.0000002, true}, {5, 0.5, false},
        {20, 50, false},       {1, 2000, false},      {nan, 50, false},     {1, nan, false},
        {-1, 50, false},       {1, -5, false},        {0, 0, false},        {2, 30, true},
    };
    std::vector<std::pair<double, double>> points;
    for (const Case &c : cases)
        points.push_back({c.fr, c.qtn});
    // The sixteen cases become points 1 to 16.
    Points(points);
    LOADSBTNPLOT();
    std::vector<const Primitive *> markers = Items(Chart(), PrimKind::Marker);
    std::vector<QPointF> want;
    for (const Case &c : cases)
        if (c.shown) want.push_back(Place(float(c.fr), float(c.qtn), FrameLeft(Chart())));
    // The marker count is checked first, so the position checks below pair the markers with the
    // right cases.
    ASSERT_EQ(markers.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(markers[i]->points[0].x(), want[i].x(), 1e-6) << "marker " << i;
        EXPECT_NEAR(markers[i]->points[0].y(), want[i].y(), 1e-6) << "marker " << i;
        EXPECT_EQ(markers[i]->colour, Rgb(255, 255, 0));
    }
}

// With CPTLINE 0, the zones, curves, numbers and axis titles are still drawn.
TEST_F(SbtnChart, RecordWithoutPointsStillDrawsTheZones) {
    Points({});
    LOADSBTNPLOT();
    ExpectBackground();
    EXPECT_TRUE(Items(Chart(), PrimKind::Marker).empty());
}

// The window keeps leading blanks of the name, the chart title drops them.
TEST_F(SbtnChart, TitlesNameTheSelectedRecord) {
    // Sets the first record's name with two leading blanks.
    CPTFILENAME(1).set("  site A");
    LOADSBTNPLOT();
    // After loading, the record list is the current dialog again, so the chart must be selected
    // before its title is read.
    EXPECT_EQ(WDialogCurrent(), IDD_RECORDLIST);
    EXPECT_TRUE(FindText(Chart(), "site A", Rgb(0, 0, 191)));
    WDialogSelect(IDD_SBTNCHART);
    // The window title is the fixed title, then " - ", then the name exactly as stored.
    EXPECT_EQ(WDialogGetTitle(), "Normalized CPT Soil Behaviour Type Chart - SBTn -   site A");
}

// Option 0 in the record list means no record is selected. The two points in the working set must
// then go undrawn.
TEST_F(SbtnChart, WithoutASelectedRecordNoNameAndNoPoints) {
    Points({{1, 100}, {2, 30}});
    WDialogSelect(IDD_RECORDLIST);
    WDialogPutOption(IDF_RECORDLIST, 0);
    LOADSBTNPLOT();
    ExpectBackground();
    EXPECT_TRUE(Items(Chart(), PrimKind::Marker).empty());
    EXPECT_FALSE(FindText(Chart(), "cpt", Rgb(0, 0, 191)));
    WDialogSelect(IDD_SBTNCHART);
    // With no record selected, the title has no " - name" part.
    EXPECT_EQ(WDialogGetTitle(), "Normalized CPT Soil Behaviour Type Chart - SBTn");
}

// A paint of the shown window must not rebuild it, nor must View > SBTn open a second one.
TEST_F(SbtnChart, ShowingAndRepaintingKeepTheOneWindow) {
    // Shows the window, then loads and shows it again. The widget must be the same object and
    // still visible afterwards.
    SHOWSBTNPLOT();
    QWidget *window = UiDialogWidget(IDD_SBTNCHART);
    ASSERT_TRUE(window && window->isVisible());
    LOADSBTNPLOT();
    SHOWSBTNPLOT();
    EXPECT_EQ(UiDialogWidget(IDD_SBTNCHART), window);
    EXPECT_TRUE(window->isVisible());
    WDialogSelect(IDD_SBTNCHART);
    WDialogHide();
}

// The main loop's tables: a paint redraws from the working set, a right click opens the
// pop-up menu, the close box hides the window.
TEST_F(SbtnChart, RoutesOfTheWindow) {
    SHOWSBTNPLOT();
    // The points are set after the window is shown, so two markers prove that the paint drew from
    // the working set.
    Points({{2, 30}, {3, 300}});
    Press(IDD_SBTNCHART, IDF_SBTNCHART, MsgPaint);
    EXPECT_EQ(Items(Chart(), PrimKind::Marker).size(), 2u);
    // Builds a right-button mouse-up message on the chart field and looks up its route by message
    // kind and message.
    KitMessage message;
    message.SourceId = IDD_SBTNCHART;
    message.FieldId = IDF_SBTNCHART;
    message.Value1 = MouseRight;
    const Route *click = RouteFind(ROUTETABLES, MsgMouseUp, message);
    ASSERT_TRUE(click);
    // The handler is called directly through the route that was found.
    click->handler(message);
    // The handler leaves a pop-up menu, which Qt reports as the active pop-up widget. The test
    // closes it before pressing the close box.
    QWidget *menu = QApplication::activePopupWidget();
    ASSERT_TRUE(menu);
    menu->close();
    Press(IDD_SBTNCHART, IDF_CLOSE);
    EXPECT_FALSE(WDialogVisible(IDD_SBTNCHART));
}

// The legend's nine texts and swatches are read from the chart dialog's fields.
TEST_F(SbtnChart, LegendComesFromTheTemplate) {
    LOADSBTNPLOT();
    const char *texts[9] = {"Zone 1, Sensitive, fine grained",
                            "Zone 2, Organic soils - clay",
                            "Zone 3, Clays - silty clay to clay",
                            "Zone 4, Silt mixtures - clayey silt to silty clay",
                            "Zone 5, Sand mixtures - silty sand to sandy silt",
                            "Zone 6, Sands - clean sand to silty sand",
                            "Zone 7, Gravelly sand to dense sand",
                            "Zone 8, Very stiff sand to clayey sand",
                            "Zone 9, Very stiff, fine grained"};
    // Swatch colours differ slightly from the zone fills. For example, zone 1's swatch is (216,
    // 35, 26), while its fill is (215, 34, 25).
    const int swatches[9] = {Rgb(216, 35, 26),  Rgb(180, 101, 60),  Rgb(70, 85, 116),
                             Rgb(64, 142, 129), Rgb(118, 193, 126), Rgb(188, 158, 96),
                             Rgb(236, 151, 68), Rgb(145, 145, 145), Rgb(220, 220, 220)};
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(WDialogFieldText(IDD_SBTNCHART, IDF_SBTNLEGENDTEXT[k]), texts[k]);
        const UiField *text = UiFindField(IDD_SBTNCHART, IDF_SBTNLEGENDTEXT[k]);
        ASSERT_TRUE(text);
        // Legend texts are drawn in dark blue.
        EXPECT_EQ(text->widget->palette().color(QPalette::WindowText), QColor(0, 0, 191));
        const UiField *swatch = UiFindField(IDD_SBTNCHART, IDF_SBTNLEGENDSWATCH[k]);
        ASSERT_TRUE(swatch);
        EXPECT_EQ(swatch->colour, swatches[k]) << "zone " << k + 1;
        // The swatch's stored colour must also reach its widget's Window palette. The packed int
        // is unpacked with red in the low byte and blue in the high byte, and alpha is masked off
        // on both sides with 0xffffff.
        EXPECT_EQ(swatch->widget->palette().color(QPalette::Window).rgb() & 0xffffff,
                  QColor(swatches[k] & 255, (swatches[k] >> 8) & 255, swatches[k] >> 16).rgb() &
                      0xffffff);
    }
}

} // namespace
