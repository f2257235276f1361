// The cyclic and flow liquefaction tools on a small sounding: the panels' clipping, bands,
// excavation band, CSR curve and annotation; the page's inputs and their clearing; the
// paint that redraws the stored results from the settings in force; the results tables.
#include "../support/importsounding.h"
#include "../support/press.h"
#include "../support/programwindows.h"
#include "data/variables.h"
#include "liquefaction/displaystaticliquefactioncptdata.h"
#include "liquefaction/liquefactionclip.h"
#include "liquefaction/liquefactionpage.h"
#include "liquefaction/loadliquefactiontool.h"
#include "liquefaction/loadstaticliquefactiontool.h"
#include "liquefaction/updateliquefactiontool.h"
#include "plots/drawprofilepanel.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/displaylist.h"
#include "ui/graphics.h"
#include "ui/internal.h"
#include "ui/uistate.h"
#include "ui/window.h"

#include <QTableView>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Packs a colour as r + 256 g + 65536 b, the form the display list stores; for example Rgb(255, 0,
// 255) = 255 + 16711680 = 16711935.
int Rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

// Counts only polygons whose first colour matches, so outlines and text in the same colour are not
// counted as bands.
int CountBands(const DisplayList &list, int colour) {
    int n = 0;
    for (const Primitive &p : list.items)
        if (p.kind == PrimKind::Polygon && !p.colours.empty() && p.colours[0] == colour) ++n;
    return n;
}

// Returns the first matching polygon, or nullptr when there is none; the pointer is valid only
// until the list is changed or replaced.
const Primitive *Band(const DisplayList &list, int colour) {
    for (const Primitive &p : list.items)
        if (p.kind == PrimKind::Polygon && !p.colours.empty() && p.colours[0] == colour) return &p;
    return nullptr;
}

// The text must match exactly, so a title with a different record suffix or different spacing does
// not count.
bool HasText(const DisplayList &list, const std::string &text) {
    for (const Primitive &p : list.items)
        if (p.kind == PrimKind::Text && p.text == QString::fromStdString(text)) return true;
    return false;
}

// Clay over sand every metre down to 10 m, water at 1 m.
const char *Sounding = "1.0 0.8 30 60\n2.0 1.0 35 120\n3.0 6.0 40 30\n4.0 12.0 60 40\n"
                       "5.0 15.0 80 50\n6.0 14.0 70 55\n7.0 13.0 65 60\n8.0 16.0 80 70\n"
                       "9.0 18.0 90 80\n10.0 20.0 95 90\n";

// Each test starts with the program windows up and the ten-line sounding imported; the ASSERT
// stops the test before any panel is drawn if the import left a different line count.
class Liquefaction : public testing::Test {
  protected:
    void SetUp() override {
        StartProgramWindows();
        ImportSounding(Sounding);
        ASSERT_EQ(CPTLINE, 10);
    }
    void TearDown() override {
        // Closing the cyclic tool here keeps one test's window and fields from carrying into the
        // next; WindowOfDialog gives 0 when the tool is not open.
        if (const int w = WindowOfDialog(IDD_CYCLICTOOL)) WindowCloseChild(w);
    }
    static const DisplayList &Page() { return *UiGraphicsList(IDD_CYCLICTOOL, IDF_CYCLICPLOT); }
    static void Put(int field, const std::string &text) {
        WDialogSelect(IDD_CYCLICTOOL);
        WDialogPutString(field, text);
    }
    static bool UiFieldShown(int field) {
        UiField *f = UiFindField(IDD_CYCLICTOOL, field);
        // isVisibleTo judges the field against its dialog, so a field counts as shown while the
        // dialog itself is hidden; a field that is not found counts as hidden.
        return f && f->widget->isVisibleTo(UiDialogWidget(IDD_CYCLICTOOL));
    }
};

// One panel drawn alone into a list of the test's own: depths 1 to 10 m.
class Panel : public Liquefaction {
  protected:
    // Pads x to ten values with 0.1, keeping any values given, and sets the axis of the chosen
    // position to run from 0 to xmax. The list is deselected afterwards so that later drawing does
    // not land in the member list.
    void Draw(int plotId, int position, double xmax, std::vector<float> x = {}) {
        x.resize(10, 0.1f);
        XDATALIQUEFACTIONMIN(position) = 0.0;
        XDATALIQUEFACTIONMAX(position) = xmax;
        list = DisplayList();
        GraphicsSelectList(&list);
        IGrArea(0, 0, 1, 1);
        DRAWPROFILEPANEL(LIQUEFACTIONPAGE, x.data(), y.data(), 10, plotId, position);
        GraphicsSelectList(nullptr);
    }
    DisplayList list;
    // Ten depths, one for each padded x value; the level-mode test overwrites them.
    std::vector<float> y = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
};

TEST(LiquefactionClip, CrrAboveTheMaximumStaysAtItOtherValuesGoToZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        int id;
        float value, want;
    };
    // Ids 42, 43 and 56 have maxima of 0.5, 2.5 and 25. Only id 42 caps a value above its maximum
    // (0.8 becomes 0.5); for ids 43 and 56 a value above the maximum goes to 0, and a negative
    // value goes to 0 for id 42.
    const Case cases[] = {
        {42, 0.8f, 0.5f}, {42, 0.5f, 0.5f},  {42, -0.1f, 0.0f}, {43, 2.6f, 0.0f},
        {43, 2.5f, 2.5f}, {56, 30.0f, 0.0f}, {1, 0.0f, 0.0f},
    };
    for (const Case &c : cases) {
        // The point lies at 5 m, below the 1 m drill-out, so only the value rules apply in these
        // cases.
        CPTDEPTH(1) = 5.0;
        DRILLOUTDEPTH = 1.0;
        std::vector<float> x = {c.value};
        LIQUEFACTIONCLIP(x, 0.0, c.id == 42 ? 0.5 : c.id == 56 ? 25.0 : 2.5, c.id);
        EXPECT_EQ(x[0], c.want) << "id " << c.id << " value " << c.value;
    }
    // Down to and including the drill-out depth every value is 0, also a capped CRR; NaN passes.
    CPTDEPTH(1) = 1.0;
    // The first point lies exactly at the 1 m drill-out depth; the second lies below it.
    CPTDEPTH(2) = 3.0;
    std::vector<float> x = {0.9f, nan};
    LIQUEFACTIONCLIP(x, 0.0, 0.5, 42);
    EXPECT_EQ(x[0], 0.0f);
    EXPECT_TRUE(std::isnan(x[1]));
}

TEST_F(Panel, LpiBandsFollowTheRightEndOfTheAxis) {
    const int low = Rgb(213, 231, 109), moderate = Rgb(255, 170, 85), high = Rgb(255, 100, 100);
    struct Case {
        double xmax;
        int bands;
    };
    // Shrinking the axis end removes bands: 25 draws three, 10 and 15 draw two each, and 5 draws
    // one.
    for (const Case c : {Case{25, 3}, Case{10, 2}, Case{15, 2}, Case{5, 1}}) {
        Draw(56, 4, c.xmax);
        EXPECT_EQ(CountBands(list, low) + CountBands(list, moderate) + CountBands(list, high),
                  c.bands)
            << c.xmax;
    }
}

TEST_F(Panel, ExcavationBandReachesTheCutDepthInDepthAndLevelMode) {
    const int grey = Rgb(218, 218, 218);
    LIQUECUTDEPTH = 2.0;
    // With the cut depth set, panel 1 (plot 1) still draws no grey band.
    Draw(1, 1, 30);
    EXPECT_EQ(CountBands(list, grey), 0);
    // Depth 10 m at the bottom (0.075) and 0 at the top (0.95): 2 m lies at 0.775.
    Draw(43, 3, 2.5);
    const Primitive *band = Band(list, grey);
    ASSERT_NE(band, nullptr);
    // The lowest and highest vertices give the band's bottom and top edges as field fractions.
    auto [low, high] = std::minmax_element(band->points.begin(), band->points.end(),
                                           [](QPointF a, QPointF b) { return a.y() < b.y(); });
    EXPECT_NEAR(high->y(), 0.95, 1e-4);
    EXPECT_NEAR(low->y(), 0.775, 1e-4);
    // Levels 9 down to 0 under a surface at 10: the band spans levels 10 to 8, at 0.95 to
    // 0.95 - 2 / 10 x 0.875.
    PLOTINLEVEL = 1;
    SURFACELEVEL = 10.0;
    // Entry i holds level 10 - (i + 1): entry 0 is 9 and entry 9 is 0.
    for (int i = 0; i < 10; ++i)
        y[size_t(i)] = 10.0f - float(i + 1);
    Draw(56, 4, 5);
    band = Band(list, grey);
    ASSERT_NE(band, nullptr);
    std::tie(low, high) = std::minmax_element(band->points.begin(), band->points.end(),
                                              [](QPointF a, QPointF b) { return a.y() < b.y(); });
    EXPECT_NEAR(high->y(), 0.95, 1e-4);
    EXPECT_NEAR(low->y(), 0.775, 1e-4);
    // In level mode the axis title switches from depth to level and keeps the record suffix.
    EXPECT_TRUE(HasText(list, "Level (m) - cpt"));
}

TEST_F(Panel, CsrCurveIsCappedAtTheRightEdgeWhateverTheMethod) {
    LIQUEANALYSISMETHOD = 2;
    for (int i = 1; i <= 10; ++i)
        CPTCSR(i) = 0.1;
    // With the axis running from 0 to 0.5, the first CSR of 0.8 lies beyond the right edge and the
    // others lie at 0.1.
    CPTCSR(1) = 0.8;
    Draw(42, 2, 0.5);
    const Primitive *csr = nullptr;
    for (const Primitive &p : list.items)
        if (p.kind == PrimKind::Polyline && p.colour == Rgb(255, 0, 255)) csr = &p;
    ASSERT_NE(csr, nullptr);
    ASSERT_EQ(csr->points.size(), 10u);
    // Panel 2 spans from its frame's left edge (0.245, or more where the depth numbers need
    // it) to 0.38 for 0 to 0.5.
    double left = 1.0;
    // Picks the frame rectangle that ends at 0.38 and takes its left edge; left stays 1.0 when no
    // such rectangle exists.
    for (const Primitive &p : list.items)
        if (p.kind == PrimKind::Rectangle && std::abs(p.points[1].x() - 0.38) < 1e-4)
            left = p.points[0].x();
    EXPECT_GE(left, 0.245 - 1e-6);
    EXPECT_NEAR(csr->points[0].x(), 0.38, 1e-4);
    // 0.1 out of a 0.5 span puts the point 0.2 of the way from the left edge.
    EXPECT_NEAR(csr->points[1].x(), left + (0.38 - left) * 0.2, 1e-4);
}

TEST_F(Panel, AnnotationNamesMagnitudeAccelerationMethodAndTrimmedRecordOnce) {
    // The padded record name is drawn trimmed, as "cpt", in both the annotation and the axis
    // title.
    CPTFILENAME(1).set("  cpt  ");
    MAGNITUDE = 7.5;
    AMAX = 0.09;
    // Methods 2 and 3 give the same method name in the annotation.
    for (int method : {2, 3}) {
        LIQUEANALYSISMETHOD = method;
        Draw(1, 1, 30);
        EXPECT_TRUE(HasText(list, "MAG = 7.500  PGA = 0.090  Liquefaction assessment method = "
                                  "Robertson (2009) - cpt"));
        EXPECT_TRUE(HasText(list, "Depth (m) - cpt"));
    }
    // Panel 2 draws no annotation line, so it appears once, in panel 1.
    Draw(42, 2, 0.5);
    for (const Primitive &p : list.items)
        EXPECT_FALSE(p.kind == PrimKind::Text && p.text.startsWith("MAG = "));
}

TEST_F(Liquefaction, PaintRedrawsFromTheSettingsInForceAndCalculateReadsThePage) {
    LOADLIQUEFACTIONTOOL();
    Put(IDF_LIQMAGNITUDE, "5");
    // As a project opened with the tool open leaves them.
    MAGNITUDE = 6.0;
    // The paint draws from MAGNITUDE as set (6) rather than from the page's field (5); only
    // UPDATELIQUEFACTIONTOOL reads the field into the setting.
    Press(IDD_CYCLICTOOL, IDF_CYCLICPLOT, MsgPaint);
    EXPECT_EQ(MAGNITUDE, 6.0);
    EXPECT_TRUE(HasText(Page(), "MAG = 6.000  PGA = 0.090  Liquefaction assessment method = "
                                "Boulanger and Idriss (2014) - cpt"));
    UPDATELIQUEFACTIONTOOL();
    EXPECT_EQ(MAGNITUDE, 5.0);
}

// A paint (a resize routes as one) of either tool draws the results the engine last left, and
// leaves the method list unread; only Calculate runs the engine and takes the method.
TEST_F(Liquefaction, PaintDrawsStoredResultsAndOnlyCalculateRunsTheEngine) {
    struct Case {
        int dialog, field;
        // A reference, so each case writes and then rereads the same result element: CPTFOS(5) for
        // the cyclic tool and CPTLIQUEFSU(5) for the flow tool.
        double &result;
    };
    const Case cases[] = {{IDD_CYCLICTOOL, IDF_CYCLICPLOT, CPTFOS(5)},
                          {IDD_FLOWTOOL, IDF_FLOWPLOT, CPTLIQUEFSU(5)}};
    LOADLIQUEFACTIONTOOL();
    LOADSTATICLIQUEFACTIONTOOL();
    for (const Case &c : cases) {
        // A value no engine run leaves there.
        c.result = -12345.0;
        Press(c.dialog, c.field, MsgPaint);
        EXPECT_EQ(c.result, -12345.0) << c.dialog;
    }
    WDialogSelect(IDD_CYCLICTOOL);
    // Option 2 is picked on the page; the paint leaves the setting at 1, and Calculate takes 2 and
    // overwrites the marked FOS.
    WDialogPutOption(IDF_LIQMETHOD, 2);
    Press(IDD_CYCLICTOOL, IDF_CYCLICPLOT, MsgPaint);
    EXPECT_EQ(LIQUEANALYSISMETHOD, 1);
    UPDATELIQUEFACTIONTOOL();
    EXPECT_EQ(LIQUEANALYSISMETHOD, 2);
    EXPECT_NE(CPTFOS(5), -12345.0);
    // TearDown closes only the cyclic tool, so the flow tool is closed here.
    WindowCloseChild(WindowOfDialog(IDD_FLOWTOOL));
}

TEST_F(Liquefaction, CalculateClearsWhatTheGroundConditionDoesNotUse) {
    struct Case {
        int button;
        double height, gamma, cut;
    };
    // Page: fill height 3, fill unit weight 18, excavation depth 2; settings before: 1, 17, 4.
    const Case cases[] = {
        {IDF_LIQFLATGROUND, 0.0, 17.0, 0.0},
        {IDF_LIQEMBANKMENT, 3.0, 18.0, 0.0},
        // The fill unit weight row is hidden under excavation: it is not read.
        {IDF_LIQEXCAVATION, 0.0, 17.0, 2.0},
    };
    LOADLIQUEFACTIONTOOL();
    for (const Case &c : cases) {
        // The settings are reset before every case, so each case starts from 1, 17 and 4 rather
        // than from the previous case's result.
        FILLHEIGHT = 1.0;
        FILLGAMMA = 17.0;
        LIQUECUTDEPTH = 4.0;
        WDialogSelect(IDD_CYCLICTOOL);
        WDialogPutRadioButton(c.button);
        Put(IDF_LIQFILLHEIGHT, "3");
        Put(IDF_LIQFILLGAMMA, "18");
        Put(IDF_LIQCUTDEPTH, "2");
        UPDATELIQUEFACTIONTOOL();
        EXPECT_EQ(FILLHEIGHT, c.height) << c.button;
        EXPECT_EQ(FILLGAMMA, c.gamma) << c.button;
        EXPECT_EQ(LIQUECUTDEPTH, c.cut) << c.button;
    }
    // Under excavation the fill unit weight row is hidden after a calculation.
    EXPECT_FALSE(UiFieldShown(IDF_LIQFILLGAMMA));
    EXPECT_TRUE(UiFieldShown(IDF_LIQCUTDEPTH));
}

TEST_F(Liquefaction, OpeningUnderExcavationShowsFillUnitWeightAndCutDepth) {
    // Option 3 is the excavation condition; at opening, unlike after a calculation, the fill unit
    // weight row is visible beside the cut depth.
    LIQUEANALYSISOPTION = 3;
    FILLGAMMA = 18.5;
    LIQUECUTDEPTH = 1.5;
    LOADLIQUEFACTIONTOOL();
    EXPECT_TRUE(UiFieldShown(IDF_LIQFILLGAMMA));
    EXPECT_TRUE(UiFieldShown(IDF_LIQCUTDEPTH));
    EXPECT_FALSE(UiFieldShown(IDF_LIQFILLHEIGHT));
    // The unit weight is shown with three decimals and the cut depth with four.
    EXPECT_EQ(WDialogFieldText(IDD_CYCLICTOOL, IDF_LIQFILLGAMMA), "18.500");
    EXPECT_EQ(WDialogFieldText(IDD_CYCLICTOOL, IDF_LIQCUTDEPTH), "1.5000");
}

TEST_F(Liquefaction, AFieldThatIsNotANumberIsNamedAndChangesNothing) {
    LOADLIQUEFACTIONTOOL();
    const double before = AMAX;
    Put(IDF_LIQAMAX, "fast");
    UPDATELIQUEFACTIONTOOL();
    // The message names the field by its label, and the failed read leaves AMAX at its earlier
    // value.
    EXPECT_NE(CommonDialogLastMessage().find("Maximum Acceleration (g) must be a number."),
              std::string::npos);
    EXPECT_EQ(AMAX, before);
}

TEST_F(Liquefaction, ASecondOpeningReplacesTheWindow) {
    LOADLIQUEFACTIONTOOL();
    const int first = WindowOfDialog(IDD_CYCLICTOOL);
    LOADLIQUEFACTIONTOOL();
    const int second = WindowOfDialog(IDD_CYCLICTOOL);
    EXPECT_NE(second, 0);
    // The first window is either gone or reused under the same id; the title carries the record
    // name.
    EXPECT_TRUE(UiWindowWidget(first) == nullptr || first == second);
    EXPECT_EQ(WindowGetTitle(second), "Cyclic Liquefaction Analysis Tool - cpt");
}

TEST_F(Liquefaction, FlowTableLabelsRowsInFourDigitsAndShowsIcWithOneDecimal) {
    // 10000 rows against four-digit row labels: row 9999 (index 9998) reads "9999", and row 10000
    // does not fit and shows "****".
    CPTLINE = 10000;
    CPTIC(1) = 2.345;
    DISPLAYSTATICLIQUEFACTIONCPTDATA();
    auto *view = UiDialogWidget(IDD_FLOWRESULTS)->findChild<QTableView *>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->model()->columnCount(), 12);
    EXPECT_EQ(view->model()->headerData(9998, Qt::Vertical).toString().trimmed(), "9999");
    EXPECT_EQ(view->model()->headerData(9999, Qt::Vertical).toString(), "****");
    // Column 5 is Ic; 2.345 is shown with one decimal as "2.3".
    EXPECT_EQ(view->model()->data(view->model()->index(0, 5)).toString().trimmed(), "2.3");
    CPTLINE = 0;
    // With no lines the table has no rows, but its column headers remain.
    DISPLAYSTATICLIQUEFACTIONCPTDATA();
    view = UiDialogWidget(IDD_FLOWRESULTS)->findChild<QTableView *>();
    EXPECT_EQ(view->model()->rowCount(), 0);
    EXPECT_EQ(view->model()->headerData(5, Qt::Horizontal).toString(), "Ic");
}

} // namespace
