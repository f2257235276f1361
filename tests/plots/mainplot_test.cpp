// The main plot page, its profile panels and the plot layout dialog, drawn into the real
// main plot field after an import.
#include "../support/importsounding.h"
#include "../support/programwindows.h"
#include "data/variables.h"
#include "plotdata/mainplotranges.h"
#include "plots/applyzerorule.h"
#include "plots/clickplotselectionmenu.h"
#include "plots/closeplotselection.h"
#include "plots/drawprofilepanel.h"
#include "plots/mainplotpage.h"
#include "plots/openplotselection.h"
#include "plots/plotcptdatatab1.h"
#include "plots/repaintplotcptdatatab1.h"
#include "plots/resetminmax.h"
#include "plots/seriesrange.h"
#include "plots/updateplotcptdatatab1.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/displaylist.h"
#include "ui/graphics.h"
#include "ui/internal.h"
#include "ui/uistate.h"
#include "ui/window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Packs red into the lowest byte, green into the next and blue into the third. For example, Rgb(0,
// 0, 255) is 16711680.
int Rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

// Pointers into list.items stay valid only while the list is not changed.
std::vector<const Primitive *> Items(const DisplayList &list, PrimKind kind) {
    std::vector<const Primitive *> found;
    for (const Primitive &p : list.items)
        if (p.kind == kind) found.push_back(&p);
    return found;
}

// Counts text items that match exactly, so "10.0" and "10" are different texts.
int CountText(const DisplayList &list, const QString &text) {
    int n = 0;
    for (const Primitive &p : list.items)
        if (p.kind == PrimKind::Text && p.text == text) ++n;
    return n;
}

// Clay over sand in five points, water at 1 m.
const char *Sounding = "1.0 0.8 30 60\n"
                       "2.0 1.0 35 120\n"
                       "3.0 6.0 40 30\n"
                       "4.0 12.0 60 40\n"
                       "5.0 15.0 80 50\n";

class MainPlot : public testing::Test {
  protected:
    // Each test starts on a freshly imported record. The ASSERT makes sure that all five rows were
    // read before any drawing is checked.
    void SetUp() override {
        StartProgramWindows();
        ImportSounding(Sounding);
        ASSERT_EQ(CPTLINE, 5);
    }
    const DisplayList &Page() { return *UiGraphicsList(IDD_MAINPLOT, IDF_MAINPLOT); }
};

TEST(ZeroRule, OnlyValuesStrictlyOutsideTheRangeAndAboveTheDrillOutDepthBecomeZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        double depth;
        float value, want;
    };
    // The range passed below is 2 to 10. A value equal to either bound is kept, and 5 is zeroed
    // only because its depth is not below the drill-out depth.
    const Case cases[] = {
        {0.0, 5.0f, 0.0f},   // at the drill-out depth of 0
        {1.0, 10.0f, 10.0f}, // on the maximum: kept
        {1.1, 2.0f, 2.0f},   // on the minimum: kept
        {1.2, 10.5f, 0.0f},  {1.3, 1.9f, 0.0f}, {1.4, 9.0f, 9.0f},
    };
    std::vector<float> x;
    for (size_t i = 0; i < std::size(cases); ++i) {
        CPTDEPTH(int(i) + 1) = cases[i].depth;
        x.push_back(cases[i].value);
    }
    // The final NaN at 2 m is neither inside nor outside the range, so it stays NaN.
    x.push_back(nan);
    CPTDEPTH(int(x.size())) = 2.0;
    DRILLOUTDEPTH = 0.0;
    APPLYZERORULE(x, 2.0, 10.0);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(x[i], cases[i].want) << "depth " << cases[i].depth;
    EXPECT_TRUE(std::isnan(x.back()));
    // A drill-out depth zeroes every point down to it, whatever the value.
    std::vector<float> y = {5.0f, 5.0f, 5.0f};
    // The depths set above are 0, 1 and 1.1. All three lie at or above 1.1, so even the in-range 5
    // becomes 0.
    DRILLOUTDEPTH = 1.1;
    APPLYZERORULE(y, 2.0, 10.0);
    EXPECT_EQ(y, (std::vector<float>{0.0f, 0.0f, 0.0f}));
}

TEST_F(MainPlot, FivePanelsAtTheirRectanglesWithColoursAndTitles) {
    const DisplayList &page = Page();
    // Each panel is 0.135 wide, and the panels start 0.2 apart.
    const double left[5] = {0.045, 0.245, 0.445, 0.645, 0.845};
    const double right[5] = {0.18, 0.38, 0.58, 0.78, 0.98};
    std::vector<const Primitive *> frames;
    // The black rectangles are the panel frames. Filtering on colour 0 leaves out rectangles in
    // other colours.
    for (const Primitive *p : Items(page, PrimKind::Rectangle))
        if (p->colour == 0) frames.push_back(p);
    // Each panel draws its border twice: under and over the curve.
    ASSERT_EQ(frames.size(), 10u);
    // The tops stand level at 0.95, or lower where the field leaves too little room above for
    // the record's name a line over them.
    const double top = QRectF(frames[0]->points[0], frames[0]->points[1]).normalized().bottom();
    EXPECT_LE(top, 0.95);
    EXPECT_GT(top, 0.9);
    for (int s = 0; s < 5; ++s) {
        // Frames come in pairs per panel, so index 2*s is the first frame of panel s.
        const QRectF r =
            QRectF(frames[size_t(2 * s)]->points[0], frames[size_t(2 * s)]->points[1]).normalized();
        EXPECT_NEAR(r.left(), left[s], 1e-6);
        EXPECT_NEAR(r.right(), right[s], 1e-6);
        EXPECT_NEAR(r.top(), 0.075, 1e-6);
        EXPECT_NEAR(r.bottom(), top, 1e-6);
    }
    const int curve[5] = {Rgb(0, 0, 0), Rgb(0, 0, 255), Rgb(0, 191, 0), Rgb(128, 0, 255),
                          Rgb(255, 128, 64)};
    for (int s = 0; s < 5; ++s) {
        bool found = false;
        for (const Primitive *p : Items(page, PrimKind::Polyline))
            if (p->colour == curve[s] && p->points.size() >= 4) found = true;
        EXPECT_TRUE(found) << "column " << s + 1;
    }
    for (const char *title : {"qc (MPa)", "fs (kPa)", "u2 (kPa)", "qt (MPa)", "Rf (%)"})
        EXPECT_EQ(CountText(page, title), 1) << title;
    // One depth title per panel, and no drill-out text while no drill-out depth is set.
    EXPECT_EQ(CountText(page, "Depth (m)"), 5);
    EXPECT_EQ(CountText(page, "cpt"), 1);
    EXPECT_EQ(CountText(page, "Drill Out"), 0);
}

TEST_F(MainPlot, DrillOutBandAndLevelsFollowTheSelectedRecord) {
    // Sets the drill-out depth of the first record. The full draw copies it into DRILLOUTDEPTH, as
    // checked below.
    DRILLOUTDEPTHALL(1) = 1.5;
    PLOTINLEVEL = 1;
    SURFACELEVEL = 10.0;
    PLOTCPTDATATAB1();
    const DisplayList &page = Page();
    EXPECT_EQ(CountText(page, "Drill Out"), 5);
    EXPECT_EQ(CountText(page, "Level (m)"), 5);
    EXPECT_EQ(DRILLOUTDEPTH, 1.5);
    int bands = 0;
    for (const Primitive *p : Items(page, PrimKind::Polygon))
        if (p->colours.size() == 4 && p->colours[0] == Rgb(218, 218, 218)) ++bands;
    EXPECT_EQ(bands, 5);
}

// In levels the surface level heads the axis with its number, as 0 heads it in depths.
// Levels take round ticks of their own, so no number stands off its tick.
TEST_F(MainPlot, LevelAxisNumbersRoundLevels) {
    PLOTINLEVEL = 1;
    // A surface level of 12.5 is not a round tick, so the axis is expected to number 10.0 and
    // never 12.5, once in each of the five panels.
    SURFACELEVEL = 12.5;
    PLOTCPTDATATAB1();
    EXPECT_EQ(CountText(Page(), "10.0"), 5);
    EXPECT_EQ(CountText(Page(), "12.5"), 0);
    PLOTINLEVEL = 0;
    PLOTCPTDATATAB1();
    // Back in depths, 0.0 heads each panel's axis.
    EXPECT_EQ(CountText(Page(), "0.0"), 5);
}

// Column 1 drawn alone into a list of the test's own.
class Panel : public MainPlot {
  protected:
    // Sets column 1's range, sends the drawing into the test's own list over the whole area, and
    // then deselects the list so later drawing goes back to the program's lists.
    void Draw(const std::vector<float> &x, int plotId, double xmin, double xmax) {
        XDATAMIN(1) = xmin;
        XDATAMAX(1) = xmax;
        GraphicsSelectList(&list);
        IGrArea(0, 0, 1, 1);
        DRAWPROFILEPANEL(MAINPLOTPAGE, x.data(), y.data(), int(y.size()), plotId, 1);
        GraphicsSelectList(nullptr);
    }
    DisplayList list;
    // Four points at depths 1 to 4 m, shared by every Panel test.
    std::vector<float> y = {1.0f, 2.0f, 3.0f, 4.0f};
};

TEST_F(Panel, SbtnBarsTakeTheirZoneColourAndZoneNineShows) {
    // Two bars are expected for four points, with zone 9 among them. The values 0 and 0.05 draw no
    // bar.
    Draw({9.0f, 3.0f, 0.0f, 0.05f}, 14, 0.0, 9.0);
    std::vector<int> bars;
    for (const Primitive *p : Items(list, PrimKind::Line))
        if (p->lineWidth == 2) bars.push_back(p->colour);
    EXPECT_EQ(bars, (std::vector<int>{Rgb(218, 218, 218), Rgb(70, 85, 116)}));
    EXPECT_EQ(CountText(list, "SBTn"), 1);
}

TEST_F(Panel, IcBandsSpanTheSoundedDepthsLeftToRight) {
    Draw({1.5f, 2.2f, 2.8f, 3.2f}, 11, 1.0, 4.0);
    std::vector<const Primitive *> bands = Items(list, PrimKind::Polygon);
    // Six bands are drawn whatever Ic values are given. They must not overlap from left to right,
    // and the last one ends at the panel's right edge, 0.18.
    ASSERT_EQ(bands.size(), 6u);
    const int colours[6] = {Rgb(239, 155, 73), Rgb(192, 162, 100), Rgb(124, 197, 161),
                            Rgb(68, 146, 133), Rgb(73, 87, 120),   Rgb(183, 104, 62)};
    const Primitive *frame = Items(list, PrimKind::Rectangle).front();
    const double height = std::abs(frame->points[1].y() - frame->points[0].y());
    double lastRight = 0.0;
    for (int b = 0; b < 6; ++b) {
        EXPECT_EQ(bands[size_t(b)]->colours[0], colours[b]);
        const QRectF r =
            QRectF(bands[size_t(b)]->points[0], bands[size_t(b)]->points[2]).normalized();
        EXPECT_GE(r.left(), lastRight - 1e-9);
        lastRight = r.right();
        // Depths 1 to 4 m on an axis from 0 at the top to 4 m at the bottom.
        EXPECT_NEAR(r.height(), height * 3.0 / 4.0, 1e-6);
    }
    EXPECT_NEAR(lastRight, 0.18, 1e-6);
}

TEST_F(Panel, WaterTableMarkerOnHydrostaticAndEffectiveStressOnly) {
    // The marker is expected for ids 7 and 8 as one dashed line and three solid lines in the
    // marker colour, and for id 6 not at all.
    WATERDEPTH = 2.0;
    for (int id : {7, 8, 6}) {
        // The list is cleared for each id, so the counts belong to one draw only.
        list.items.clear();
        Draw({10, 20, 30, 40}, id, 0.0, 50.0);
        int dashed = 0, outline = 0;
        for (const Primitive *p : Items(list, PrimKind::Line)) {
            if (p->colour != Rgb(0, 0, 191)) continue;
            if (p->lineType == 3) ++dashed;
            if (p->lineType == 0) ++outline;
        }
        EXPECT_EQ(dashed, id == 6 ? 0 : 1) << id;
        EXPECT_EQ(outline, id == 6 ? 0 : 3) << id;
    }
}

TEST_F(MainPlot, PaintKeepsTheRangesInForceAndAFullDrawRecomputesThem) {
    // Reads the automatic maximum left by SetUp's full draw.
    const double automatic = XDATAMAX(1);
    XDATAMIN(1) = 0.0;
    XDATAMAX(1) = 7.0;
    // A repaint keeps the range the user stored. Only PLOTCPTDATATAB1 puts the automatic one back.
    REPAINTPLOTCPTDATATAB1();
    EXPECT_EQ(XDATAMAX(1), 7.0);
    PLOTCPTDATATAB1();
    EXPECT_EQ(XDATAMAX(1), automatic);
}

class LayoutDialog : public MainPlot {
  protected:
    void SetUp() override {
        MainPlot::SetUp();
        WDialogLoad(IDD_PLOTLAYOUT);
    }
    // Text returns the digits the field shows, while Value reads the field as a number. The
    // difference matters for the exact-value test.
    static std::string Text(int field) { return WDialogFieldText(IDD_PLOTLAYOUT, field); }
    static double Value(int field) {
        double v = 0.0;
        WDialogSelect(IDD_PLOTLAYOUT);
        WDialogGetDouble(field, v);
        return v;
    }
    // Sets the list to layout item m and runs the click handler, as a user's choice does.
    static void Choose(int m) {
        WDialogSelect(IDD_PLOTLAYOUT);
        WDialogPutOption(IDF_LAYOUTLIST, m);
        CLICKPLOTSELECTIONMENU();
    }
};

TEST_F(LayoutDialog, OpensOnTheColumnWithItsParameterAndRange) {
    FIGID = 2;
    PLOTTYPE(2) = 61;
    XDATAMIN(2) = -0.5;
    XDATAMAX(2) = 1.5;
    OPENPLOTSELECTION();
    EXPECT_EQ(WDialogGetTitle(), "Pore Pressure Ratio, Bq");
    int m = 0;
    WDialogGetOption(IDF_LAYOUTLIST, m);
    // Plot id 61 sits at item 45 in the dialog's own numbering.
    EXPECT_EQ(m, 45);
    EXPECT_EQ(Value(IDF_LAYOUTMIN), -0.5);
    EXPECT_EQ(Value(IDF_LAYOUTMAX), 1.5);
}

TEST_F(LayoutDialog, ChoicesProposeTheirRanges) {
    FIGID = 1;
    OPENPLOTSELECTION();
    struct Case {
        int item;
        const char *title;
        double min, max;
    };
    // qc of the record runs 0.8 to 15 MPa.
    const Case cases[] = {
        {1, "Tip resistance, qc (MPa)", 0.8, 15.0},
        {19, "Coefficient of Permeability, K (m/s)", 1e-10, NAN},
        {14, "Normalised Soil Behaviour Type, SBTn", NAN, 8.0},
        {11, "Soil Behaviour Type Index, Ic", 1.0, 4.0},
    };
    for (const Case &c : cases) {
        Choose(c.item);
        EXPECT_EQ(WDialogGetTitle(), c.title);
        if (!std::isnan(c.min)) {
            EXPECT_NEAR(Value(IDF_LAYOUTMIN), c.min, 1e-6 * std::abs(c.min));
        }
        if (!std::isnan(c.max)) {
            EXPECT_NEAR(Value(IDF_LAYOUTMAX), c.max, 1e-6 * c.max);
        }
    }
    // Nothing is stored by a choice alone.
    EXPECT_EQ(PLOTTYPE(1), 1);
}

TEST_F(LayoutDialog, CloseStoresTheChoiceAndAnEmptyChoiceStoresNothing) {
    FIGID = 3;
    OPENPLOTSELECTION();
    // Layout item 46 stores plot id 62 when the dialog closes.
    Choose(46);
    WDialogPutDouble(IDF_LAYOUTMIN, 10.0);
    WDialogPutDouble(IDF_LAYOUTMAX, 90.0);
    CLOSEPLOTSELECTION();
    EXPECT_EQ(PLOTTYPE(3), 62);
    EXPECT_EQ(XDATAMIN(3), 10.0);
    EXPECT_EQ(XDATAMAX(3), 90.0);
    WDialogSelect(IDD_PLOTLAYOUT);
    // Option 0 is an empty choice. Closing then stores nothing, not even the maximum 5 typed here.
    WDialogPutOption(IDF_LAYOUTLIST, 0);
    WDialogPutDouble(IDF_LAYOUTMAX, 5.0);
    CLOSEPLOTSELECTION();
    EXPECT_EQ(PLOTTYPE(3), 62);
    EXPECT_EQ(XDATAMAX(3), 90.0);
}

// The fields show the range with the digits that read it back; OK on fields left as they were
// keeps the range in force, or the proposed one, exactly, so that the extreme point is not
// drawn outside it.
TEST_F(LayoutDialog, UntouchedRangeFieldsKeepTheExactValues) {
    FIGID = 2;
    PLOTTYPE(2) = 36;
    XDATAMIN(2) = 0.123456789;
    XDATAMAX(2) = 171.824371;
    OPENPLOTSELECTION();
    // The shown text carries every digit needed to read 171.824371 back unchanged.
    EXPECT_EQ(Text(IDF_LAYOUTMAX), "171.824371");
    CLOSEPLOTSELECTION();
    EXPECT_EQ(XDATAMIN(2), 0.123456789);
    EXPECT_EQ(XDATAMAX(2), 171.824371);

    Choose(1);
    double low = 0.0, high = 0.0;
    SERIESRANGE(1, low, high);
    // The proposed low differs from the literal 0.8. This lets the next checks tell a kept
    // proposal apart from a typed value.
    ASSERT_NE(low, 0.8);
    WDialogSelect(IDD_PLOTLAYOUT);
    WDialogPutString(IDF_LAYOUTMAX, "12.5");
    // Only the maximum is typed, so the minimum stays exactly at the proposed low.
    CLOSEPLOTSELECTION();
    EXPECT_EQ(XDATAMIN(2), low);
    EXPECT_EQ(XDATAMAX(2), 12.5);
    // Text typed back to what was shown is the shown number again.
    OPENPLOTSELECTION();
    WDialogPutString(IDF_LAYOUTMIN, "0.8");
    CLOSEPLOTSELECTION();
    EXPECT_EQ(XDATAMIN(2), 0.8);
}

TEST_F(LayoutDialog, ResetPutsTheStoredParameterBackWithItsRawRange) {
    FIGID = 4;
    PLOTTYPE(4) = 14;
    OPENPLOTSELECTION();
    Choose(2);
    // Reset puts the stored id 14 back over the chosen item 2, and fills the fields with the raw
    // SBTn range of the data.
    RESETMINMAX();
    EXPECT_EQ(WDialogGetTitle(), "Normalised Soil Behaviour Type, SBTn");
    // lo starts at 9 and hi at 0, so the loop finds the smallest and largest zones actually
    // present.
    int m = 0, lo = 9, hi = 0;
    WDialogGetOption(IDF_LAYOUTLIST, m);
    EXPECT_EQ(m, 14);
    for (int i = 1; i <= CPTLINE; ++i) {
        lo = std::min(lo, CPTSBTN(i));
        hi = std::max(hi, CPTSBTN(i));
    }
    EXPECT_EQ(Value(IDF_LAYOUTMIN), lo);
    EXPECT_EQ(Value(IDF_LAYOUTMAX), hi);
    EXPECT_EQ(PLOTTYPE(4), 14);
    // OK then stores the raw range; the redraw snaps it to its tick set.
    CLOSEPLOTSELECTION();
    // The redraw snaps the raw range to its tick set, which starts at 0.
    UPDATEPLOTCPTDATATAB1();
    EXPECT_EQ(XDATAMIN(4), 0.0);
}

} // namespace
