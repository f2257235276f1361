// The single-parameter plot window: its opening, Apply, repaint and drawing, and the user
// comparison segments dialog with their overlay.
#include "../support/importsounding.h"
#include "../support/press.h"
#include "../support/programwindows.h"
#include "data/variables.h"
#include "plotdata/plotidfromsingleplotcode.h"
#include "plots/applyuserdatacomparison.h"
#include "plots/clickuserdatacomparisonnum.h"
#include "plots/getrangefield.h"
#include "plots/loaduserdatacomparison.h"
#include "plots/plotrangelimits.h"
#include "plots/putrangefield.h"
#include "plots/saveuserdatacomparison.h"
#include "resources/resourceids.h"
#include "singleplot/loadcolumnsingleplot.h"
#include "singleplot/loadcptsingleplot.h"
#include "singleplot/plotcptdatasingle.h"
#include "singleplot/repaintcptsingleplot.h"
#include "singleplot/updateloadcptsingleplot.h"
#include "ui/dialog.h"
#include "ui/displaylist.h"
#include "ui/graphics.h"
#include "ui/grid.h"
#include "ui/internal.h"
#include "ui/uistate.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QTableView>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Same packing as the display list uses: red in the low byte, blue in the third.
int Rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

// Only primitives of the given kind with exactly this colour, in drawing order.
std::vector<const Primitive *> Items(const DisplayList &list, PrimKind kind, int colour) {
    std::vector<const Primitive *> found;
    for (const Primitive &p : list.items)
        if (p.kind == kind && p.colour == colour) found.push_back(&p);
    return found;
}

// First text primitive with this string, whatever its colour or position.
const Primitive *Text(const DisplayList &list, const QString &text) {
    for (const Primitive &p : list.items)
        if (p.kind == PrimKind::Text && p.text == text) return &p;
    return nullptr;
}

// Selects the dialog before reading, because the grid calls take only a field id. Columns and rows
// are 1-based, so row 3 is the 3 m point.
std::string Cell(int dialog, int field, int column, int row) {
    std::string text;
    WDialogSelect(dialog);
    WGridGetCellString(field, column, row, text);
    return text;
}

// Five points, 1 to 5 m, clay over sand.
const char *Sounding = "1.0 0.8 30 60\n"
                       "2.0 1.0 35 120\n"
                       "3.0 6.0 40 30\n"
                       "4.0 12.0 60 40\n"
                       "5.0 15.0 80 50\n";

// Shared by Draw and FieldY. Each Draw updates it, so expected positions must be computed after
// the drawing they check.
double FrameTop = 0.94;

class SinglePlot : public testing::Test {
  protected:
    void SetUp() override {
        StartProgramWindows();
        ImportSounding(Sounding);
        ASSERT_EQ(CPTLINE, 5);
    }
    // Hides the plot and the segment dialog after every test, whether or not the test opened them.
    void TearDown() override {
        for (int d : {IDD_SINGLEPLOT, IDD_CUSTOMDATA}) {
            WDialogSelect(d);
            WDialogHide();
        }
    }
    const DisplayList &Field() { return *UiGraphicsList(IDD_SINGLEPLOT, IDF_SINGLEPLOT); }
    std::string Shown(int field) { return WDialogFieldText(IDD_SINGLEPLOT, field); }
    // Stores the parameter code and opens the window for it.
    void Open(int code) {
        SINGLEPLOTTYPE = code;
        LOADCPTSINGLEPLOT(SINGLEPLOTTYPE);
    }
    // Draws X against 1 to 5 m into a list of the test's own.
    void Draw(const std::vector<float> &x, int code, double xmin, double xmax) {
        // The range is set directly, without going through the window's fields.
        SINGLEPLOTXMIN = xmin;
        SINGLEPLOTXMAX = xmax;
        // Empties the test's own list and sends drawing into it. Setting the area to 0, 0, 1, 1
        // makes positions whole-field fractions, which is the scale FieldX and FieldY use.
        list.items.clear();
        GraphicsSelectList(&list);
        IGrArea(0, 0, 1, 1);
        // Draws against the fixture's y, which a test may replace first, with the code turned into
        // a plot id.
        PLOTCPTDATASINGLE(x.data(), y.data(), int(y.size()), PLOTIDFROMSINGLEPLOTCODE(code));
        GraphicsSelectList(nullptr);
        // The first unfilled rectangle is the frame, and its larger y is the frame's top.
        for (const Primitive &p : list.items)
            if (p.kind == PrimKind::Rectangle && !p.filled) {
                FrameTop = std::max(p.points[0].y(), p.points[1].y());
                break;
            }
        // Every drawing must keep the frame's top between 0.9 and 0.94.
        EXPECT_LE(FrameTop, 0.94);
        EXPECT_GT(FrameTop, 0.9);
    }
    DisplayList list;
    // Depths of the five points in metres. Tests replace them with levels.
    std::vector<float> y = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f};
};

// Chart area x 0.15 to 0.95, y 0.1 to the frame's top of the last drawing: 0.94, or lower
// where the record's name a line above it needs the room; depth 0 at the top, 5 m below.
double FieldX(double x, double xmin, double xmax) {
    // Example: x 5 in the range 0 to 10 gives 0.15 + 0.8 * 0.5 = 0.55. A value equal to xmin lands
    // at 0.15.
    return 0.15 + 0.8 * (x - xmin) / (xmax - xmin);
}
double FieldY(double depth) {
    // With FrameTop 0.94, depth 1 gives 0.94 - 0.84 / 5 = 0.772. Depth 0 lands at the frame's top
    // and depth 5 at 0.1.
    return FrameTop - (FrameTop - 0.1) * depth / 5.0;
}

// Code 1 is qc. The range runs from the data's lowest value, 0.8, to its highest, 15, with four
// decimals. The grid has one row per point, with depth in column 1 and value in column 2.
TEST_F(SinglePlot, OpeningTitlesFillsAndShowsTheWindow) {
    Open(1);
    EXPECT_TRUE(WDialogVisible(IDD_SINGLEPLOT));
    WDialogSelect(IDD_SINGLEPLOT);
    EXPECT_EQ(WDialogGetTitle(), "Tip resistance, qc (MPa) - cpt");
    EXPECT_EQ(Shown(IDF_SINGLEMIN), "0.8000");
    EXPECT_EQ(Shown(IDF_SINGLEMAX), "15.0000");
    EXPECT_EQ(Shown(IDF_SINGLETHICKNESS), "1");
    EXPECT_EQ(WGridRowCount(IDF_SINGLEGRID), 5);
    EXPECT_EQ(Cell(IDD_SINGLEPLOT, IDF_SINGLEGRID, 1, 3), "3.000");
    EXPECT_EQ(Cell(IDD_SINGLEPLOT, IDF_SINGLEGRID, 2, 3), "6.000");
    EXPECT_NE(Text(Field(), "cpt"), nullptr);
    EXPECT_NE(Text(Field(), "qc (MPa)"), nullptr);
    EXPECT_NE(Text(Field(), "Depth (m)"), nullptr);
}

TEST_F(SinglePlot, FixedAutomaticRangesWhateverTheData) {
    struct Case {
        int code;
        const char *min, *max;
    };
    // Codes 14 and 11 get the fixed ranges 0 to 9 and 1 to 4, whatever the five values are.
    const Case cases[] = {{14, "0.0000", "9.0000"}, {11, "1.0000", "4.0000"}};
    for (const Case &c : cases) {
        Open(c.code);
        EXPECT_EQ(Shown(IDF_SINGLEMIN), c.min) << c.code;
        EXPECT_EQ(Shown(IDF_SINGLEMAX), c.max) << c.code;
    }
    // Code 19 plots CPTKS. Its range starts at exactly 1e-10 and ends at the largest value.
    Open(19);
    EXPECT_EQ(SINGLEPLOTXMIN, 1e-10);
    EXPECT_EQ(Shown(IDF_SINGLEMIN), "1e-10");
    // Its table shows K as the results grid does, not as 0.000.
    for (int i = 1; i <= 5; ++i) {
        // Every cell uses exponent form with "E-" and is within 1% of the stored value.
        const std::string cell = Cell(IDD_SINGLEPLOT, IDF_SINGLEGRID, 2, i);
        EXPECT_NE(cell.find("E-"), std::string::npos) << cell;
        EXPECT_NEAR(std::stod(cell) / CPTKS(i), 1.0, 0.01) << cell;
    }
    const double kmax = SINGLEPLOTXMAX;
    // The comparison is made in float: the range's top must equal the largest of the five stored
    // values to single precision.
    EXPECT_EQ(float(kmax), float(*std::max_element(&CPTKS(1), &CPTKS(1) + 5)));
    // Apply with the fields as shown keeps the ends exactly.
    UPDATELOADCPTSINGLEPLOT(SINGLEPLOTTYPE);
    EXPECT_EQ(SINGLEPLOTXMIN, 1e-10);
    EXPECT_EQ(SINGLEPLOTXMAX, kmax);
}

// A range field shows nine significant digits at most, the fewest that give back the value's
// float, in exponent form where that is shorter, from its first digit; the field's own format
// where that shows the value closely enough in nine or fewer. Left as shown, it reads back as the
// value written.
TEST_F(SinglePlot, RangeFieldShowsNineSignificantDigitsAtMost) {
    Open(1);
    const struct {
        double value;
        const char *shown;
    } cases[] = {
        {0.00022231266484595835, "0.00022231266"}, // a single-precision K
        {-0.0006349339382722974, "-0.00063493394"},
        {double(0.8f), "0.8000"},
        {1e-9, "1e-09"},
        {double(1.23456789e-7f), "1.2345679e-07"},
        {double(123456.789f), "123456.79"}, // its own format would show ten digits
        {12345678.1234, "12345678"},
        {0.171824371, "0.171824371"}, // typed in nine digits: shown as typed
        {3e12, "3e+12"},
        {1e-50, "1e-50"}, // beyond a float: its own digits
        {1.234567891234e-50, "1.23456789e-50"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        WDialogSelect(IDD_SINGLEPLOT);
        // Writes each value into the max field and checks the shown text. It then reads the value
        // back through GETRANGEFIELD with the plot's second range limits.
        PUTRANGEFIELD(IDF_SINGLEMAX, c.value);
        EXPECT_EQ(Shown(IDF_SINGLEMAX), c.shown);
        auto *edit = dynamic_cast<QLineEdit *>(UiFindField(IDD_SINGLEPLOT, IDF_SINGLEMAX)->widget);
        ASSERT_NE(edit, nullptr);
        // The cursor sits at position 0 after writing.
        EXPECT_EQ(edit->cursorPosition(), 0);
        double read = 0.0;
        // An empty result is expected, and the value read back must equal the written value
        // exactly.
        EXPECT_EQ(GETRANGEFIELD(SINGLERANGELIMITS[1], read), "");
        EXPECT_EQ(read, c.value);
    }
}

TEST_F(SinglePlot, DrillOutBlankedAtOpeningOnlyAndARepaintKeepsWhatIsShown) {
    // A 2 m drill-out covers the points at 1 and 2 m. At opening they show 0.000, while the 3 m
    // point keeps 6.
    DRILLOUTDEPTHALL(1) = 2.0;
    Open(1);
    EXPECT_EQ(Cell(IDD_SINGLEPLOT, IDF_SINGLEGRID, 2, 1), "0.000");
    EXPECT_EQ(Cell(IDD_SINGLEPLOT, IDF_SINGLEGRID, 2, 2), "0.000");
    EXPECT_EQ(Cell(IDD_SINGLEPLOT, IDF_SINGLEGRID, 2, 3), "6.000");
    // The blanked zeros become the range's lowest value.
    EXPECT_EQ(Shown(IDF_SINGLEMIN), "0.0000");
    // Returns the first point of the single curve in the plot's colour, or an empty point if the
    // count check failed.
    auto curveStart = [&] {
        std::vector<const Primitive *> curves = Items(Field(), PrimKind::Polyline, SINGLEPLOTCOLOR);
        EXPECT_EQ(curves.size(), 1u);
        return curves.empty() ? QPointF() : curves[0]->points[0];
    };
    // The frame's left edge: the margin grows past 0.15 where the depth numbers need it.
    auto frameX = [&](double x) {
        double left = 0.0;
        for (const Primitive &p : Field().items)
            if (p.kind == PrimKind::Rectangle) left = std::min(p.points[0].x(), p.points[1].x());
        return left + (0.95 - left) * x / 20.0;
    };
    // At opening the first point is blanked, so the curve starts at x 0.
    EXPECT_GE(frameX(0.0), 0.15);
    EXPECT_NEAR(curveStart().x(), frameX(0.0), 1e-6);
    // Apply with a typed range draws the drill-out points at their values.
    WDialogSelect(IDD_SINGLEPLOT);
    // After typing 0 and 20 and pressing Apply, the first point is drawn at its stored 0.8, while
    // the grid still shows 0.000.
    WDialogPutString(IDF_SINGLEMIN, "0");
    WDialogPutString(IDF_SINGLEMAX, "20");
    UPDATELOADCPTSINGLEPLOT(SINGLEPLOTTYPE);
    EXPECT_EQ(SINGLEPLOTXMAX, 20.0);
    EXPECT_NEAR(curveStart().x(), frameX(0.8), 1e-6);
    EXPECT_EQ(Cell(IDD_SINGLEPLOT, IDF_SINGLEGRID, 2, 1), "0.000");
    // A repaint draws the same again and leaves the typed range standing.
    REPAINTCPTSINGLEPLOT();
    EXPECT_EQ(SINGLEPLOTXMAX, 20.0);
    EXPECT_EQ(Shown(IDF_SINGLEMAX), "20.0000");
    EXPECT_NEAR(curveStart().x(), frameX(0.8), 1e-6);
}

TEST_F(SinglePlot, PopupOpensTheColumnsParameterInItsColour) {
    struct Case {
        int column, plotId, code, colour;
        const char *title;
    };
    // Plot id 29 is Kc, which has no single plot (code 29 is Ks): nothing changes.
    const Case cases[] = {
        {2, 61, 30, Rgb(0, 0, 255), "Pore Pressure Ratio, Bq - cpt"},
        {4, 34, 34, Rgb(128, 0, 255), "Overburden Correction Ratio, CN - cpt"},
        {5, 29, 34, Rgb(128, 0, 255), "Overburden Correction Ratio, CN - cpt"},
    };
    // The cases run in order and share state. The third case expects the code, colour and title
    // left by the second.
    for (const Case &c : cases) {
        PLOTTYPE(c.column) = c.plotId;
        FIGID = c.column;
        // Opens the parameter of column FIGID, found from the plot id in PLOTTYPE for that column.
        LOADCOLUMNSINGLEPLOT();
        EXPECT_EQ(SINGLEPLOTTYPE, c.code) << c.plotId;
        EXPECT_EQ(SINGLEPLOTCOLOR, c.colour) << c.plotId;
        WDialogSelect(IDD_SINGLEPLOT);
        EXPECT_EQ(WDialogGetTitle(), c.title) << c.plotId;
    }
}

TEST_F(SinglePlot, NothingOpensWithoutARecordOrForACodeWithoutAParameter) {
    // With option 0 in the record list no record is selected, and code 1 does not open the window.
    WDialogSelect(IDD_RECORDLIST);
    WDialogPutOption(IDF_RECORDLIST, 0);
    Open(1);
    EXPECT_FALSE(WDialogVisible(IDD_SINGLEPLOT));
    WDialogPutOption(IDF_RECORDLIST, 1);
    // Code 0 opens nothing, even with record 1 selected.
    Open(0);
    EXPECT_FALSE(WDialogVisible(IDD_SINGLEPLOT));
    // Code 62 is stored as 31 and opens the window.
    Open(62);
    EXPECT_EQ(SINGLEPLOTTYPE, 31);
    EXPECT_TRUE(WDialogVisible(IDD_SINGLEPLOT));
}

// Range 0 to 10: 10 is inside and drawn at 10. 10.001 and -0.001 are strictly outside and are
// drawn at 0, and 0 itself is drawn at 0.
TEST_F(SinglePlot, ValuesStrictlyOutsideTheRangeAreDrawnAtZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Open(1);
    Draw({10.0f, 10.001f, 0.0f, -0.001f, nan}, 1, 0.0, 10.0);
    std::vector<const Primitive *> curves = Items(list, PrimKind::Polyline, SINGLEPLOTCOLOR);
    ASSERT_EQ(curves.size(), 1u);
    const std::vector<QPointF> &p = curves[0]->points;
    ASSERT_EQ(p.size(), 4u); // NaN is passed on and not placed
    // The four placed points are at depths 1 to 4 m, since the NaN was the fifth point.
    const double want[4] = {FieldX(10, 0, 10), FieldX(0, 0, 10), FieldX(0, 0, 10),
                            FieldX(0, 0, 10)};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(p[i].x(), want[i], 1e-6) << i;
        EXPECT_NEAR(p[i].y(), FieldY(double(i + 1)), 1e-6) << i;
    }
}

// Code 11 with range 1 to 4 draws six coloured bands between the limits across the data's depths,
// 1 to 5 m. The curve is drawn yellow, not in the red set as the plot colour.
TEST_F(SinglePlot, IcBandsOverTheDataAndAYellowCurve) {
    Open(11);
    SINGLEPLOTCOLOR = Rgb(255, 0, 0);
    Draw({1.5f, 2.2f, 2.8f, 3.2f, 3.7f}, 11, 1.0, 4.0);
    const double limits[7] = {1.0, 1.31, 2.05, 2.6, 2.95, 3.6, 4.0};
    const int colours[6] = {Rgb(239, 155, 73), Rgb(192, 162, 100), Rgb(124, 197, 161),
                            Rgb(68, 146, 133), Rgb(73, 87, 120),   Rgb(183, 104, 62)};
    for (int b = 0; b < 6; ++b) {
        std::vector<const Primitive *> band = Items(list, PrimKind::Polygon, 0);
        const Primitive *found = nullptr;
        // Bands are four-vertex polygons, recognised by their per-vertex colours. If several
        // match, the last one wins.
        for (const Primitive &p : list.items)
            if (p.kind == PrimKind::Polygon && p.colours.size() == 4 && p.colours[0] == colours[b])
                found = &p;
        ASSERT_NE(found, nullptr) << b;
        // The rectangle is built from opposite corners and normalized. Its top is the smaller y,
        // which is 5 m, because y falls with depth.
        const QRectF r = QRectF(found->points[0], found->points[2]).normalized();
        // Example: limit 1.31 in the range 1 to 4 gives 0.15 + 0.8 * 0.31 / 3 ≈ 0.2327.
        EXPECT_NEAR(r.left(), FieldX(limits[b], 1, 4), 1e-5) << b;
        EXPECT_NEAR(r.right(), FieldX(limits[b + 1], 1, 4), 1e-5) << b;
        EXPECT_NEAR(r.top(), FieldY(5.0), 1e-6) << b;
        EXPECT_NEAR(r.bottom(), FieldY(1.0), 1e-6) << b;
    }
    EXPECT_EQ(Items(list, PrimKind::Polyline, Rgb(255, 255, 0)).size(), 1u);
    EXPECT_TRUE(Items(list, PrimKind::Polyline, Rgb(255, 0, 0)).empty());
}

TEST_F(SinglePlot, SbtnBarsWithoutACurve) {
    Open(14);
    // Code 14 draws bars from 0 to each value at its depth, with no curve. The point at 1 m with
    // value 5 gets zone 5's chart colour.
    Draw({5.0f, 0.0f, 9.0f, 3.0f, 0.05f}, 14, 0.0, 9.0);
    std::vector<const Primitive *> zone5 = Items(list, PrimKind::Line, Rgb(119, 199, 126));
    ASSERT_EQ(zone5.size(), 1u);
    // That bar runs from x 0 to x 5, at the 1 m depth.
    EXPECT_NEAR(zone5[0]->points[0].x(), FieldX(0, 0, 9), 1e-6);
    EXPECT_NEAR(zone5[0]->points[1].x(), FieldX(5, 0, 9), 1e-6);
    EXPECT_NEAR(zone5[0]->points[0].y(), FieldY(1.0), 1e-6);
    int bars = 0;
    for (const Primitive &p : list.items)
        if (p.kind == PrimKind::Line && p.lineWidth == 2) ++bars;
    // Three of the five values give bars of width 2.
    EXPECT_EQ(bars, 3);
    EXPECT_TRUE(Items(list, PrimKind::Polyline, SINGLEPLOTCOLOR).empty());
}

TEST_F(SinglePlot, DrillOutBandInDepthsAndInLevels) {
    Open(1);
    DRILLOUTDEPTHALL(1) = 2.0;
    for (int levels : {0, 1}) {
        // With levels on and the surface at 10, the same data must give the same band and label
        // positions as with depths.
        PLOTINLEVEL = levels;
        SURFACELEVEL = 10.0;
        // Levels 9 to 5 put the surface at the top and 5 at the bottom, as depths 0 to 5 do.
        y = levels ? std::vector<float>{9, 8, 7, 6, 5} : std::vector<float>{1, 2, 3, 4, 5};
        Draw({1, 2, 3, 4, 5}, 1, 0.0, 10.0);
        const Primitive *band = nullptr;
        for (const Primitive &p : list.items)
            if (p.kind == PrimKind::Polygon && p.colours[0] == Rgb(218, 218, 218)) band = &p;
        ASSERT_NE(band, nullptr) << levels;
        const QRectF r = QRectF(band->points[0], band->points[2]).normalized();
        // The band runs from the frame's top at depth 0 down to the 2 m drill-out.
        EXPECT_NEAR(r.bottom(), FieldY(0.0), 1e-6) << levels;
        EXPECT_NEAR(r.top(), FieldY(2.0), 1e-6) << levels;
        const Primitive *label = Text(list, "Drill Out");
        ASSERT_NE(label, nullptr) << levels;
        // The label sits at depth 1.8 and at x 9.375 of the 0 to 10 range, with justify 2.
        EXPECT_NEAR(label->points[0].y(), FieldY(1.8), 1e-5) << levels;
        EXPECT_NEAR(label->points[0].x(), FieldX(9.375, 0, 10), 1e-5) << levels;
        EXPECT_EQ(label->justify, 2);
    }
    // With no drill-out depth, no label is drawn.
    DRILLOUTDEPTHALL(1) = 0.0;
    Draw({1, 2, 3, 4, 5}, 1, 0.0, 10.0);
    EXPECT_EQ(Text(list, "Drill Out"), nullptr);
}

TEST_F(SinglePlot, WaterTableOnU0AndSveOnly) {
    Open(1);
    WATERDEPTH = 2.0;
    // With water at 2 m, codes 7 and 8 draw four dark blue line pieces of line type 3, the first
    // at 2 m. Codes 6 and 1 draw none.
    for (int code : {7, 8, 6, 1}) {
        Draw({1, 2, 3, 4, 5}, code, 0.0, 10.0);
        std::vector<const Primitive *> marker = Items(list, PrimKind::Line, Rgb(0, 0, 191));
        EXPECT_EQ(marker.size(), code <= 8 && code >= 7 ? 4u : 0u) << code;
        if (marker.empty()) continue;
        EXPECT_EQ(marker[0]->lineType, 3);
        EXPECT_NEAR(marker[0]->points[0].y(), FieldY(2.0), 1e-6);
    }
}

TEST_F(SinglePlot, ComparisonSegmentsAsAStepLineInDepthsAndLevels) {
    Open(1);
    Draw({1, 2, 3, 4, 5}, 1, 0.0, 10.0);
    // With display off, no magenta line is drawn.
    EXPECT_TRUE(Items(list, PrimKind::Polyline, Rgb(255, 0, 255)).empty());
    // Turns the display on with two segments and sets segment 2 to run from 1 to 3 m with value 5.
    CUSTOMDISPLAY = 1;
    NCUSTOM = 2;
    CUSTOMTOP(2) = 1.0;
    CUSTOMBOT(2) = 3.0;
    CUSTOMVAL(2) = 5.0;
    for (int levels : {0, 1}) {
        PLOTINLEVEL = levels;
        SURFACELEVEL = 10.0;
        y = levels ? std::vector<float>{9, 8, 7, 6, 5} : std::vector<float>{1, 2, 3, 4, 5};
        Draw({1, 2, 3, 4, 5}, 1, 0.0, 10.0);
        std::vector<const Primitive *> line = Items(list, PrimKind::Polyline, Rgb(255, 0, 255));
        ASSERT_EQ(line.size(), 1u);
        // A step line: down at x 0 to 1 m, across to 5, then down to 3 m. The same positions are
        // expected in levels as in depths.
        const std::vector<QPointF> want = {{FieldX(0, 0, 10), FieldY(0)},
                                           {FieldX(0, 0, 10), FieldY(1)},
                                           {FieldX(5, 0, 10), FieldY(1)},
                                           {FieldX(5, 0, 10), FieldY(3)}};
        ASSERT_EQ(line[0]->points.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(line[0]->points[i].x(), want[i].x(), 1e-5) << levels << " " << i;
            EXPECT_NEAR(line[0]->points[i].y(), want[i].y(), 1e-5) << levels << " " << i;
        }
    }
}

// The segment dialog: rows, read-only tops, count changes, save and refresh.
class Segments : public SinglePlot {
  protected:
    // Writes the count field, then runs the handler that resizes the grid.
    void Count(int n) {
        WDialogSelect(IDD_CUSTOMDATA);
        WDialogPutInteger(IDF_CUSTOMCOUNT, n);
        CLICKUSERDATACOMPARISONNUM();
    }
    // Only changes the grid's text; nothing is stored until Save.
    void Type(int column, int row, const std::string &text) {
        WDialogSelect(IDD_CUSTOMDATA);
        WGridPutCellString(IDF_CUSTOMGRID, column, row, text);
    }
    // Joins the four columns with spaces: number, top, bottom and value.
    std::string Row(int row) {
        std::string s;
        for (int c = 1; c <= 4; ++c)
            s += (c > 1 ? " " : "") + Cell(IDD_CUSTOMDATA, IDF_CUSTOMGRID, c, row);
        return s;
    }
    bool Editable(int column, int row) {
        auto *view =
            dynamic_cast<QTableView *>(UiFindField(IDD_CUSTOMDATA, IDF_CUSTOMGRID)->widget);
        // Converts the 1-based column and row to the model's 0-based index.
        return view->model()->flags(view->model()->index(row - 1, column - 1)) & Qt::ItemIsEditable;
    }
    void Apply() {
        // Stores the grid into the segment arrays, then applies them.
        SAVEUSERDATACOMPARISON();
        APPLYUSERDATACOMPARISON();
    }
};

TEST_F(Segments, CountSaveAndRefreshSequence) {
    LOADUSERDATACOMPARISON();
    EXPECT_TRUE(WDialogVisible(IDD_CUSTOMDATA));
    EXPECT_EQ(WGridRowCount(IDF_CUSTOMGRID), 1);
    // At first there is one row, from 0 to 1 m with value 0.
    EXPECT_EQ(Row(1), "1 0 1 0");
    EXPECT_EQ(WDialogFieldText(IDD_CUSTOMDATA, IDF_CUSTOMCOUNT), "1");
    int ticked = 1;
    WDialogGetCheckBox(IDF_CUSTOMDISPLAY, ticked);
    EXPECT_EQ(ticked, 0);

    // New rows follow the stored bottom, 1 m each, and the count is stored at once.
    Count(3);
    // The new count is stored without any Apply.
    EXPECT_EQ(NCUSTOM, 3);
    EXPECT_EQ(Row(2), "2 1 2 0");
    EXPECT_EQ(Row(3), "3 2 3 0");
    // Only row 1's top can be edited. Later tops are read-only, while bottoms stay editable.
    EXPECT_TRUE(Editable(2, 1));
    EXPECT_FALSE(Editable(2, 2));
    EXPECT_FALSE(Editable(2, 3));
    EXPECT_TRUE(Editable(3, 2));

    // Row 1's bottom becomes row 2's top on Apply; row 2's bottom stays, though above it.
    Type(3, 1, "5");
    // Row 1's bottom is typed as 5 and row 2's value as 7.5.
    Type(4, 2, "7.5");
    Apply();
    EXPECT_EQ(CUSTOMTOP(2), 5.0);
    EXPECT_EQ(CUSTOMBOT(2), 2.0);
    EXPECT_EQ(CUSTOMVAL(2), 7.5);
    // Row 3's top follows row 2's stored bottom of 2.
    EXPECT_EQ(CUSTOMTOP(3), 2.0);
    EXPECT_EQ(Row(2), "2 5 2 7.5");

    // A bottom typed but not saved: the new row starts at the stored one; the typed text stays.
    Type(3, 3, "9");
    Count(4);
    // Row 3 keeps its typed but unsaved 9. Row 4 starts at 3, row 3's stored bottom.
    EXPECT_EQ(Row(3), "3 2 9 0");
    EXPECT_EQ(Row(4), "4 3 4 0");

    // Removed rows come back with defaults, not with what they held.
    Type(4, 4, "8");
    // Shrinking to two rows and growing back to four brings rows 3 and 4 back with defaults.
    Count(2);
    EXPECT_EQ(WGridRowCount(IDF_CUSTOMGRID), 2);
    Count(4);
    EXPECT_EQ(Row(3), "3 2 3 0");
    EXPECT_EQ(Row(4), "4 3 4 0");
    // Row 2 was never removed, so it keeps its applied values.
    EXPECT_EQ(Row(2), "2 5 2 7.5");
}

TEST_F(Segments, ApplyRedrawsNothingOkRedrawsAShownPlotOnly) {
    // One segment draws a single stroke.
    auto magenta = [&] { return Items(Field(), PrimKind::Line, Rgb(255, 0, 255)).size(); };
    Open(1);
    LOADUSERDATACOMPARISON();
    WDialogSelect(IDD_CUSTOMDATA);
    WDialogPutCheckBox(IDF_CUSTOMDISPLAY, 1);
    // The value 5 in row 1 lies within the qc range.
    WGridPutCellString(IDF_CUSTOMGRID, 4, 1, "5"); // inside the range of qc, 0.8 to 15
    Press(IDD_CUSTOMDATA, IDF_CUSTOMAPPLY);
    EXPECT_EQ(CUSTOMDISPLAY, 1);
    // Apply stores the tick but leaves the plot as it was.
    EXPECT_EQ(magenta(), 0u);
    Press(IDD_CUSTOMDATA, IDF_CUSTOMOK);
    EXPECT_FALSE(WDialogVisible(IDD_CUSTOMDATA));
    // OK closes the dialog and redraws the shown plot with one magenta stroke.
    EXPECT_EQ(magenta(), 1u);

    // With the plot hidden the segments are stored and nothing is drawn.
    WDialogSelect(IDD_SINGLEPLOT);
    WDialogHide();
    LOADUSERDATACOMPARISON();
    WDialogSelect(IDD_CUSTOMDATA);
    WDialogPutCheckBox(IDF_CUSTOMDISPLAY, 0);
    // The close box also stores the cleared tick.
    Press(IDD_CUSTOMDATA, IDF_CLOSE);
    EXPECT_EQ(CUSTOMDISPLAY, 0);
    // The hidden plot is not redrawn, so its list still holds the earlier stroke.
    EXPECT_EQ(magenta(), 1u);
    EXPECT_FALSE(WDialogVisible(IDD_SINGLEPLOT));
}

} // namespace
