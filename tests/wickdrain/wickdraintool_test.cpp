// The wick drain tool window: its time series, refusals, plot and results table, run on the
// real page in the program's main window.
#include "../support/programwindows.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/displaylist.h"
#include "ui/grid.h"
#include "ui/internal.h"
#include "ui/window.h"
#include "wickdrain/displaywickdraindata.h"
#include "wickdrain/loadwickdraindesigntool.h"
#include "wickdrain/updatewickdraindesigntool.h"
#include "wickdrain/wickdrainresults.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

namespace {

// Collects pointers into list.items of one kind, in drawing order. The pointers stay valid only
// while the list is unchanged.
std::vector<const Primitive *> Items(const DisplayList &list, PrimKind kind) {
    std::vector<const Primitive *> found;
    for (const Primitive &p : list.items)
        if (p.kind == kind) found.push_back(&p);
    return found;
}

// Returns the first text item whose text matches exactly, or nullptr.
const Primitive *FindText(const DisplayList &list, const QString &text) {
    for (const Primitive &p : list.items)
        if (p.kind == PrimKind::Text && p.text == text) return &p;
    return nullptr;
}

// Each test opens the tool in a started program window and closes the tool's window afterwards.
class WickDrainTool : public testing::Test {
  protected:
    void SetUp() override {
        StartProgramWindows();
        LOADWICKDRAINDESIGNTOOL();
        // Keeps the window current after loading the tool, which TearDown closes.
        window = WindowCurrent();
    }
    void TearDown() override { WindowCloseChild(window); }

    // Dereferences the plot field's graphics list, so it can only be used while the tool is open.
    static const DisplayList &Plot() { return *UiGraphicsList(IDD_WICKDRAIN, IDF_WICKDRAINPLOT); }
    static std::string Field(int id) { return WDialogFieldText(IDD_WICKDRAIN, id); }
    // Grid calls act on the selected dialog, so the table is selected first. Columns and rows
    // count from 1.
    static std::string Cell(int column, int row) {
        WDialogSelect(IDD_WICKDRAINTABLE);
        std::string text;
        WGridGetCellString(IDF_WICKTABLEGRID, column, row, text);
        return text;
    }
    // Enters one value and recomputes, as an edit followed by an update would.
    static void Run(int field, double value) {
        WDialogSelect(IDD_WICKDRAIN);
        WDialogPutDouble(field, value);
        UPDATEWICKDRAINDESIGNTOOL();
    }
    static void RunFor(int years) {
        WDialogSelect(IDD_WICKDRAIN);
        WDialogPutInteger(IDF_WICKMAXTIME, years);
        UPDATEWICKDRAINDESIGNTOOL();
    }

    int window = 0;
};

} // namespace

TEST_F(WickDrainTool, OpensWithTheStartValuesAndRuns) {
    EXPECT_EQ(WindowGetTitle(window), "Wick Drain Design Tool");
    EXPECT_EQ(Field(IDF_WICKDW), "66.208457");
    EXPECT_EQ(Field(IDF_WICKDE), "2.2560");
    EXPECT_EQ(Field(IDF_WICKPATTERN), "Square Pattern");
    EXPECT_EQ(Field(IDF_WICKDRAINAGE), "One Way Drainage");
    // The default maximum time of 10 years, at a 0.01 step, gives 100 * 10 + 1 points.
    EXPECT_EQ(WICKDRAINNUM, 1001);
    EXPECT_DOUBLE_EQ(CONSOLTIMEDATA(1), 0.0);
    EXPECT_DOUBLE_EQ(WICKDRAINDATA(1), 0.0);
    EXPECT_DOUBLE_EQ(NOWICKDRAINDATA(1), 0.0);
    // Point 101 lies at 100 steps of 0.01, which is 1 year, and the degrees are in percent.
    EXPECT_NEAR(CONSOLTIMEDATA(101), 1.0, 1e-12);
    EXPECT_NEAR(WICKDRAINDATA(101), 84.6028, 1e-4);
    EXPECT_NEAR(NOWICKDRAINDATA(101), 15.9576, 1e-4);

    WDialogSelect(IDD_WICKDRAIN);
    // Triangular pattern with two-way drainage, which changes de for the same spacing.
    WDialogPutOption(IDF_WICKPATTERN, 2);
    WDialogPutOption(IDF_WICKDRAINAGE, 2);
    UPDATEWICKDRAINDESIGNTOOL();
    EXPECT_EQ(Field(IDF_WICKDE), "2.1000");
    EXPECT_NEAR(WICKDRAINDATA(101), 90.8807, 1e-4);
    EXPECT_NEAR(NOWICKDRAINDATA(101), 31.9059, 1e-4);
}

// The step is 0.001 year below 5 years, 0.005 below 10, else 0.01; the last point lies on
// the maximum time.
TEST_F(WickDrainTool, TimePointsForEveryMaximumTime) {
    for (int M = 1; M <= 99; ++M) {
        RunFor(M);
        // For example, M = 4 gives 4001 points, M = 7 gives 1401 and M = 99 gives 9901.
        const int expected = M < 5 ? 1000 * M + 1 : M < 10 ? 200 * M + 1 : 100 * M + 1;
        ASSERT_EQ(WICKDRAINNUM, expected) << M;
        // The last point must land on M itself, so summing the steps must not fall short.
        ASSERT_NEAR(CONSOLTIMEDATA(WICKDRAINNUM), double(M), 1e-9) << M;
    }
    EXPECT_EQ(WICKDRAINNUM, 9901);
}

// Refused inputs name their field and change nothing: results, dw, de and the plot stay.
TEST_F(WickDrainTool, RefusesInputsOutOfRange) {
    struct Case {
        int field;
        double value;
        int pattern;
        const char *message; // nullptr: accepted, and de follows the spacing
        const char *de;
    };
    // The spacing minimum depends on the pattern. One unit less in the sixth decimal is refused
    // while the limit itself is accepted. The trailing blank in the second message checks that the
    // number ends at those digits.
    const Case cases[] = {
        {IDF_WICKSPACING, 0.12, 1,
         "Wick drain spacing, S (m) must be at least 0.124259 for a drain of this size.", nullptr},
        // The limit named is the one enforced, in the digits the field shows.
        {IDF_WICKSPACING, 0.124258, 1, "at least 0.124259 ", nullptr},
        {IDF_WICKSPACING, 0.124259, 1, nullptr, "0.1402"},
        {IDF_WICKSPACING, 0.125, 1, nullptr, "0.1410"},
        {IDF_WICKSPACING, 0.133, 2, "at least 0.133", nullptr},
        {IDF_WICKSPACING, 0.134, 2, nullptr, "0.1407"},
        {IDF_WICKSPACING, 0.05, 1, "Wick drain spacing, S (m) must lie between 0.1 and 100.",
         nullptr},
        {IDF_WICKWIDTH, 0.5, 1, "Wick drain width, a (mm) must lie between 1 and 1000.", nullptr},
        {IDF_WICKTHICKNESS, 0.0, 1, "Wick drain thickness, b (mm) must lie between 0.1 and 1000.",
         nullptr},
        {IDF_LAYERTHICKNESS, 0.04, 1, "Layer thickness, H (m) must lie between 0.05 and 10000.",
         nullptr},
        {IDF_WICKCV, -1.0, 1, "Cv (m^2/yr) must lie between 0.01 and 100000.", nullptr},
        {IDF_WICKCH, 0.009, 1, "Ch (m^2/yr) must lie between 0.01 and 100000.", nullptr},
    };
    // Reopens the tool for each case, so every case starts from the same series.
    for (const Case &c : cases) {
        TearDown();
        SetUp();
        WDialogSelect(IDD_WICKDRAIN);
        WDialogPutOption(IDF_WICKPATTERN, c.pattern);
        // Seven years gives step 0.005 and 1401 points, so an accepted run puts 0.005 at point 2.
        RunFor(7);
        ASSERT_EQ(WICKDRAINNUM, 1401);
        const std::string dw = Field(IDF_WICKDW), de = Field(IDF_WICKDE);
        const std::size_t drawn = Plot().items.size();
        // A marker: an accepted run rewrites it to 0.005, while a refused one leaves -1.
        CONSOLTIMEDATA(2) = -1.0;
        Run(c.field, c.value);
        if (!c.message) {
            EXPECT_EQ(Field(IDF_WICKDE), c.de) << c.value;
            EXPECT_NEAR(CONSOLTIMEDATA(2), 0.005, 1e-12);
            continue;
        }
        EXPECT_EQ(CONSOLTIMEDATA(2), -1.0);
        const std::string message = CommonDialogLastMessage();
        EXPECT_NE(message.find(c.message), std::string::npos) << c.value << ": " << message;
        EXPECT_EQ(Field(IDF_WICKDW), dw);
        EXPECT_EQ(Field(IDF_WICKDE), de);
        EXPECT_EQ(Plot().items.size(), drawn);
    }
}

TEST_F(WickDrainTool, RefusesAMaximumTimeBeyondTheSeries) {
    const int before = WICKDRAINNUM;
    RunFor(100);
    EXPECT_EQ(CommonDialogLastMessage(), "Maximum Time (yr) must lie between 1 and 99.");
    EXPECT_EQ(WICKDRAINNUM, before);
    // The largest int is refused too and leaves the series as it was.
    RunFor(2147483647);
    EXPECT_EQ(WICKDRAINNUM, before);
    RunFor(99);
    EXPECT_EQ(WICKDRAINNUM, 9901);
}

TEST_F(WickDrainTool, PlotHasTwoOpenCurvesOnAnInvertedAxis) {
    std::vector<const Primitive *> curves;
    // Only polylines of more than 50 points count as curves.
    for (const Primitive *p : Items(Plot(), PrimKind::Polyline))
        if (p->points.size() > 50) curves.push_back(p);
    ASSERT_EQ(curves.size(), 2u);
    // Colours pack red + 256 * green + 65536 * blue. Red ends at 50.269 %, so it is the curve
    // without drains.
    const int red = 255, green = 128 * 256;
    EXPECT_EQ(curves[0]->colour, red);
    EXPECT_EQ(curves[1]->colour, green);
    // The chart's left edge: 0.1 of the field, or more where the degree numbers and the turned
    // title beside them need it.
    double left = 1.0;
    // The chart frame is an unfilled rectangle, and the least x of its corners is its left edge.
    for (const Primitive *p : Items(Plot(), PrimKind::Rectangle))
        if (!p->filled) left = std::min({left, p->points[0].x(), p->points[1].x()});
    EXPECT_GE(left, 0.1);
    EXPECT_LT(left, 0.15);
    for (const Primitive *curve : curves) {
        // 1001 time steps, of which the screen keeps one point a pixel.
        EXPECT_LE(curve->points.size(), 1001u);
        EXPECT_EQ(curve->lineType, 0);
        // Time 0 and 0 % at the top left corner of the chart; no segment back to it.
        EXPECT_NEAR(curve->points.front().x(), left, 1e-6);
        // y grows upwards in the field, so the chart runs from 0.9 at the top down to 0.1.
        EXPECT_NEAR(curve->points.front().y(), 0.9, 1e-6);
        EXPECT_NE(curve->points.back(), curve->points.front());
        EXPECT_NEAR(curve->points.back().x(), 0.975, 1e-6);
    }
    // Downwards: with drains 100 % at the bottom edge, without drains 50.269 % halfway.
    EXPECT_NEAR(curves[1]->points.back().y(), 0.1, 1e-6);
    // 50.269 % of the 0.8-high chart, measured down from 0.9, is about 0.4979.
    EXPECT_NEAR(curves[0]->points.back().y(), 0.9 - 0.8 * 0.50269, 1e-4);
    const Primitive *hundred = FindText(Plot(), "100.0");
    ASSERT_TRUE(hundred);
    // The degree axis grows downwards, so the 100.0 label sits near the bottom.
    EXPECT_LT(hundred->points[0].y(), 0.15);

    const Primitive *title = FindText(Plot(), "Degree of Consolidation vesus Time");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->style & 1, 1);
    EXPECT_TRUE(FindText(Plot(), "Time (yrs)"));
    EXPECT_TRUE(FindText(Plot(), "Degree of Consolidation (%)"));
    // The key's names stay within its place at the top right, whatever the field's shape.
    const QSize size = UiGraphicsWidget(IDD_WICKDRAIN, IDF_WICKDRAINPLOT)->size();
    for (const char *name : {"Consolidation without wick drain", "Consolidation with wick drain"}) {
        const Primitive *key = FindText(Plot(), name);
        ASSERT_TRUE(key) << name;
        QFont font(QStringLiteral("Sans Serif"));
        // Rebuilds the key's font from charHeight as a fraction of the field height, at least 1
        // pixel. The text width is then turned back into a fraction of the field width.
        font.setPixelSize(std::max(1, int(std::lround(key->charHeight * size.height()))));
        const double width = QFontMetricsF(font).horizontalAdvance(key->text) / size.width();
        EXPECT_GT(key->points[0].x(), 0.6);
        EXPECT_LE(key->points[0].x() + width, 0.95 + 1e-9) << name;
        EXPECT_GT(key->points[0].y(), 0.75);
        EXPECT_LT(key->points[0].y(), 0.9);
    }

    // 192 in each channel. Grid lines are two-point segments in this colour: vertical ones use
    // line type 4 and horizontal ones line type 3.
    const int grey = 192 + 256 * 192 + 65536 * 192;
    int vertical = 0, horizontal = 0;
    for (const Primitive &p : Plot().items) {
        if (p.colour != grey || p.points.size() != 2) continue;
        vertical += p.lineType == 4 && p.points[0].x() == p.points[1].x();
        horizontal += p.lineType == 3 && p.points[0].y() == p.points[1].y();
    }
    EXPECT_GT(vertical, 2);
    EXPECT_GT(horizontal, 2);
}

TEST_F(WickDrainTool, ResultsTableInYearsMonthsAndDays) {
    DISPLAYWICKDRAINDATA();
    EXPECT_TRUE(WDialogVisible(IDD_WICKDRAINTABLE));
    WDialogSelect(IDD_WICKDRAINTABLE);
    ASSERT_EQ(WGridRowCount(IDF_WICKTABLEGRID), 1001);
    for (int column = 1; column <= 5; ++column)
        EXPECT_EQ(Cell(column, 1), "0.000");
    // Ten years shown as 10 years, 120 months and 3650 days, then the degree without drains and
    // with drains, in percent.
    const char *last[] = {"10.000", "120.000", "3650.000", "50.269", "100.000"};
    for (int column = 1; column <= 5; ++column)
        EXPECT_EQ(Cell(column, 1001), last[column - 1]);

    // A snapshot: a new run leaves the open table as it was, the next display refills it.
    RunFor(4);
    WDialogSelect(IDD_WICKDRAINTABLE);
    // The open table still has the 10-year rows until it is displayed again.
    EXPECT_EQ(WGridRowCount(IDF_WICKTABLEGRID), 1001);
    DISPLAYWICKDRAINDATA();
    WDialogSelect(IDD_WICKDRAINTABLE);
    EXPECT_EQ(WGridRowCount(IDF_WICKTABLEGRID), 4001);
    // Row 2 is 0.001 year: 0.012 months and 0.365 days.
    EXPECT_EQ(Cell(2, 2), "0.012");
    EXPECT_EQ(Cell(3, 2), "0.365");
    EXPECT_EQ(Cell(1, 4001), "4.000");
    // Hides the table so it does not stay open for the next test.
    WDialogHide();
}
