// The multiple-record plot: copy rules of its parameters, the gather of the records into
// zero-filled matrices, the automatic range and the zero rule, and the drawing.
#include "../support/programwindows.h"
#include "app/loadmaingui.h"
#include "app/putrecordlist.h"
#include "app/routetables.h"
#include "data/setdefaultrecordsettings.h"
#include "data/variables.h"
#include "multiplot/clickcptmultipleplot.h"
#include "multiplot/drawmultiplot.h"
#include "multiplot/gathermultiplotdata.h"
#include "multiplot/getmultiplotrange.h"
#include "multiplot/loadcptmultipleplot.h"
#include "multiplot/multiplotdrawn.h"
#include "multiplot/multiplotshownrange.h"
#include "multiplot/multiplotvalue.h"
#include "multiplot/multiplotzerorule.h"
#include "plotdata/seriesextremes.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/displaylist.h"
#include "ui/internal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// The chart's frame across the field: from 0.1, or more where the depth numbers and the turned
// title need it, to 0.65, or less where the key's longest name needs it.
std::pair<double, double> FrameAcross(const DisplayList &list) {
    for (const Primitive &p : list.items)
        if (p.kind == PrimKind::Rectangle && !p.filled)
            return std::minmax(p.points[0].x(), p.points[1].x());
    return {0.1, 0.65};
}

// The bottom of the chart's frame, as a field fraction from the field's foot.
double FrameBottom(const DisplayList &list) {
    for (const Primitive &p : list.items)
        if (p.kind == PrimKind::Rectangle && !p.filled)
            return std::min(p.points[0].y(), p.points[1].y());
    return 0.075;
}

// A fraction of the chart's width as a field fraction.
double Across(const DisplayList &list, double fraction) {
    const auto [left, right] = FrameAcross(list);
    return left + fraction * (right - left);
}

// Appends a record of N points, 0.1 m apart, with qc = QC0 + point number / 10.
int AddRecord(const std::string &name, int N, double QC0) {
    const int k = ++CPTFILENUM;
    CPTFILENAME(k).set(name);
    CPTLINEALL(k) = N;
    for (int i = 1; i <= N; ++i) {
        CPTDEPTHALL(i, k) = 0.1 * i;
        CPTQCALL(i, k) = QC0 + 0.1 * i;
        CPTFSALL(i, k) = 20.0;
        CPTFUALL(i, k) = 5.0;
    }
    SETDEFAULTRECORDSETTINGS(k);
    return k;
}

// One set of the points (X, Y), named "one", in a solid line of colour 255.
MultiPlotData OneSet(const std::vector<float> &X, const std::vector<float> &Y) {
    MultiPlotData data;
    data.LINENUMMAX = static_cast<int>(X.size());
    data.NSETS = 1;
    data.PLOTNUM = {data.LINENUMMAX};
    data.COLOUR = {255};
    data.LINETHK = {1};
    data.LINETYPE = {0};
    data.NAME = {"one"};
    data.XDATA = X;
    data.YDATA = Y;
    return data;
}

// Three records of 3, 5 and 2 points, the first selected in the record list.
void ThreeRecords() {
    StartProgramWindows();
    AddRecord("   first", 3, 1.0);
    AddRecord("second", 5, 10.0);
    AddRecord("a record name of forty characters long..", 2, 20.0);
    LOADMAINGUI();
    PUTRECORDLIST(1);
    CPTCOLOR(3) = 255;
    MULTIPLOTLINETHK(3) = 4;
    CPTLINETYPE(3) = 2;
}

TEST(MultiPlotCopy, EachRuleOnItsEdgeValues) {
    struct Case {
        int index;
        double value;
        float plotted;
    };
    const Case cases[] = {
        {1, 2.5, 2.5f},       {1, 0.0, 0.0f},         {1, -0.1, 0.0f},       {1, NaN, 0.0f},
        {2, 1e-50, 0.0f},     {3, -1000.0, -1000.0f}, {3, -1000.0001, 0.0f}, {3, NaN, 0.0f},
        {3, -999.5, -999.5f}, {4, -3.25, -3.25f},     {31, 0.1, 0.1f},       {0, 7.0, 0.0f},
        {32, 7.0, 0.0f},
    };
    for (const Case &c : cases) {
        // The same value in every source array the cases read.
        CPTQCIN(1) = CPTFSIN(1) = CPTFUIN(1) = CPTQT(1) = CPTCV(1) = c.value;
        EXPECT_EQ(MULTIPLOTVALUE(c.index, 1), c.plotted)
            << "index " << c.index << " value " << c.value;
    }
    CPTQT(1) = NaN;
    EXPECT_TRUE(std::isnan(MULTIPLOTVALUE(4, 1)));
    CPTN60(1) = 17;
    EXPECT_EQ(MULTIPLOTVALUE(15, 1), 17.0f);
}

TEST(MultiPlotGather, ZeroFilledColumnsOfTheTickedRecordsAndTheSelectedRecordReloaded) {
    ThreeRecords();
    MultiPlotData data;
    GATHERMULTIPLOTDATA({1, 3}, 1, 5, data);
    ASSERT_EQ(data.NSETS, 2);
    ASSERT_EQ(data.XDATA.size(), 10u);
    const std::vector<float> x = {1.1f, 1.2f, 1.3f, 0, 0, 20.1f, 20.2f, 0, 0, 0};
    const std::vector<float> y = {0.1f, 0.2f, 0.3f, 0, 0, 0.1f, 0.2f, 0, 0, 0};
    for (size_t i = 0; i < x.size(); ++i) {
        EXPECT_FLOAT_EQ(data.XDATA[i], x[i]) << "element " << i;
        EXPECT_FLOAT_EQ(data.YDATA[i], y[i]) << "element " << i;
    }
    EXPECT_EQ(data.PLOTNUM, (std::vector<int>{3, 2}));
    EXPECT_EQ(data.NAME[0], "first" + std::string(30, ' '));
    EXPECT_EQ(data.NAME[1], "a record name of forty characters l");
    EXPECT_EQ(data.COLOUR[1], 255);
    EXPECT_EQ(data.LINETHK[1], 4);
    EXPECT_EQ(data.LINETYPE[1], 2);
    // The last record gathered was 3; the working set is the selected record 1 again.
    EXPECT_EQ(CPTLINE, 3);
    EXPECT_DOUBLE_EQ(CPTQCIN(3), 1.3);
    EXPECT_NEAR(CPTQT(3), 1.3 + 5.0 * (1.0 - 0.8) / 1000.0, 1e-9);
    // A derived parameter: qt = qc + u2 (1 - a), u2 in kPa.
    GATHERMULTIPLOTDATA({2}, 4, 5, data);
    EXPECT_NEAR(data.X(5, 1), 10.5 + 0.001, 1e-5);
    EXPECT_EQ(CPTLINE, 3);
}

TEST(MultiPlotGather, NoRowsWithoutRecords) {
    ThreeRecords();
    MultiPlotData data;
    GATHERMULTIPLOTDATA({}, 1, std::numeric_limits<int>::min(), data);
    EXPECT_EQ(data.LINENUMMAX, 0);
    EXPECT_TRUE(data.XDATA.empty());
    float minx = 0, maxx = 0;
    SERIESEXTREMES(data.XDATA, minx, maxx);
    EXPECT_EQ(minx, std::numeric_limits<float>::max());
    EXPECT_EQ(maxx, -std::numeric_limits<float>::max());
}

TEST(MultiPlotRange, NaNNeverAnEndAndOnlyValuesStrictlyOutsideBecomeZero) {
    MultiPlotData data;
    data.LINENUMMAX = 4;
    data.NSETS = 1;
    data.PLOTNUM = {3};
    data.XDATA = {NaN, 15.0f, 22.0f, 9.0f};
    data.YDATA = {1, 2, 3, 0};
    float minx = 0, maxx = 0;
    SERIESEXTREMES(data.XDATA, minx, maxx);
    EXPECT_EQ(minx, 9.0f);
    EXPECT_EQ(maxx, 22.0f);
    MULTIPLOTZERORULE(data, 15.0f, 21.9f);
    // Row 4 lies below the set's point count and is left alone.
    EXPECT_TRUE(std::isnan(data.XDATA[0]));
    EXPECT_EQ(data.XDATA[1], 15.0f);
    EXPECT_EQ(data.XDATA[2], 0.0f);
    EXPECT_EQ(data.XDATA[3], 9.0f);
}

// The range fields show the extremes with the digits that read them back; left as shown they
// read back the extremes themselves, and a changed range is read as typed.
TEST(MultiPlotRange, FieldsLeftAsShownReadTheExtremesThemselves) {
    StartProgramWindows();
    AddRecord("one", 3, 0.123456);
    LOADMAINGUI();
    PUTRECORDLIST(1);
    LOADCPTMULTIPLEPLOT();
    EXPECT_EQ(WDialogFieldText(IDD_MULTIPLOT, IDF_MULTIMIN), "0.223456");
    float minx = 0, maxx = 0;
    EXPECT_EQ(GETMULTIPLOTRANGE(minx, maxx), "");
    EXPECT_EQ(minx, float(0.123456 + 0.1));
    EXPECT_EQ(maxx, float(0.123456 + 0.3));
    WDialogPutString(IDF_MULTIMAX, "2");
    EXPECT_EQ(GETMULTIPLOTRANGE(minx, maxx), "");
    EXPECT_EQ(minx, float(0.123456 + 0.1));
    EXPECT_EQ(maxx, 2.0f);
}

// A parameter at 0 all the way down (u2 of a sounding without pore pressure) is drawn from 0
// to 1, with the depth numbers left of the frame.
TEST(MultiPlotRange, AParameterAtZeroAllTheWayDownGetsAnAxisFromZero) {
    StartProgramWindows();
    AddRecord("one", 30, 1.0);
    for (int i = 1; i <= 30; ++i)
        CPTFUALL(i, 1) = 0.0;
    LOADMAINGUI();
    PUTRECORDLIST(1);
    LOADCPTMULTIPLEPLOT();
    WDialogSelect(IDD_MULTIPLOT);
    WDialogPutOption(IDF_MULTIPARAMETER, 3);
    CLICKCPTMULTIPLEPLOT();
    EXPECT_EQ(MULTIPLOTSHOWNRANGE.minx, 0.0f);
    EXPECT_EQ(MULTIPLOTSHOWNRANGE.maxx, 1.0f);
    const DisplayList &list = *UiGraphicsList(IDD_MULTIPLOT, IDF_MULTIPLOT);
    const double left = FrameAcross(list).first * list.size.width();
    int depths = 0;
    for (const Primitive &p : list.items) {
        if (p.kind != PrimKind::Text || !p.number || p.axis != 'y') continue;
        ++depths;
        EXPECT_LT(DisplayListTextBox(p, QSizeF(list.size)).right(), left) << p.text.toStdString();
    }
    EXPECT_GT(depths, 1);
}

// Two sets of 50 and 200 points: each curve as long as its set, the key in set order, and
// the x axis logarithmic for permeability alone.
TEST(MultiPlotDrawing, CurvesKeyAndAxisKind) {
    StartProgramWindows();
    WDialogLoad(IDD_MULTIPLOT);
    MultiPlotData data;
    data.LINENUMMAX = 200;
    data.NSETS = 2;
    data.PLOTNUM = {50, 200};
    data.COLOUR = {255, 65280};
    data.LINETHK = {1, 2};
    data.LINETYPE = {0, 2};
    data.NAME = {"zeta", "alpha"};
    data.XDATA.assign(400, 0.0f);
    data.YDATA.assign(400, 0.0f);
    for (int j = 1; j <= 200; ++j) {
        data.X(j, 1) = data.X(j, 2) = 1e-6f;
        data.Y(j, 1) = data.Y(j, 2) = 0.05f * static_cast<float>(j);
    }
    const DisplayList &list = *UiGraphicsList(IDD_MULTIPLOT, IDF_MULTIPLOT);
    struct Case {
        int index;
        double x; // of the curves, as a fraction of the chart's width
        const char *title;
    };
    for (const Case c : {Case{18, 0.5, "K (m/s)"}, Case{1, 0.0, "qc (MPa)"}, Case{32, 0.0, ""}}) {
        DRAWMULTIPLOT(data, c.index == 18 ? 1e-9f : 0.0f, 1e-3f, c.index);
        std::vector<const Primitive *> curves;
        std::vector<QString> texts;
        for (const Primitive &p : list.items) {
            if (p.kind == PrimKind::Polyline) curves.push_back(&p);
            if (p.kind == PrimKind::Text) texts.push_back(p.text);
        }
        ASSERT_EQ(curves.size(), 2u) << c.index;
        EXPECT_EQ(curves[0]->points.size(), 50u);
        EXPECT_EQ(curves[1]->points.size(), 200u);
        EXPECT_EQ(curves[0]->colour, 255);
        EXPECT_EQ(curves[1]->lineType, 2);
        EXPECT_NEAR(curves[1]->points.front().x(), Across(list, c.x), 1e-3) << c.index;
        // Depth 10 m at the bottom of the plot area, 0.075 of the field or what the numbers
        // and title below it need.
        EXPECT_NEAR(curves[1]->points.back().y(), FrameBottom(list), 1e-4);
        EXPECT_NEAR(FrameBottom(list), 0.075, 0.001);
        const bool titled = std::find(texts.begin(), texts.end(), c.title) != texts.end();
        EXPECT_EQ(titled, *c.title != '\0') << c.index;
        const auto zeta = std::find(texts.begin(), texts.end(), "zeta");
        EXPECT_LT(zeta, std::find(texts.begin(), texts.end(), "alpha"));
    }
}

// The margin holds the depth numbers as the axis writes them: between the turned title, whole at
// its size, and the frame, from the five-character numbers of a shallow sounding to the whole
// numbers of a deep one.
TEST(MultiPlotDrawing, DepthNumbersStandBetweenTheTitleAndTheFrame) {
    StartProgramWindows();
    WDialogLoad(IDD_MULTIPLOT);
    const DisplayList &list = *UiGraphicsList(IDD_MULTIPLOT, IDF_MULTIPLOT);
    for (float deepest : {0.03f, 0.4f, 20.0f, 9999.0f}) {
        SCOPED_TRACE(deepest);
        DRAWMULTIPLOT(OneSet({1.0f, 2.0f}, {0.0f, deepest}), 0.0f, 5.0f, 1);
        const QSizeF size(list.size);
        const double frame = FrameAcross(list).first * size.width();
        const Primitive *title = nullptr, *xTitle = nullptr;
        double numbers = frame;
        for (const Primitive &p : list.items) {
            if (p.kind != PrimKind::Text) continue;
            if (p.text == "Depth (m)") title = &p;
            if (p.text == "qc (MPa)") xTitle = &p;
            if (!p.number || p.axis != 'y') continue;
            const QRectF box = DisplayListTextBox(p, size);
            EXPECT_LT(box.right(), frame) << p.text.toStdString();
            numbers = std::min(numbers, box.left());
        }
        ASSERT_NE(title, nullptr);
        ASSERT_NE(xTitle, nullptr);
        EXPECT_DOUBLE_EQ(title->charHeight, xTitle->charHeight);
        const QRectF box = DisplayListTextBox(*title, size);
        EXPECT_GE(box.left(), 0.0);
        EXPECT_LT(box.right(), numbers);
    }
}

// With the automatic minimum of 0, the permeability axis starts at the decade of the smallest
// positive value drawn, not lower than 1e-10, so clays are spread out rather than at the edge.
TEST(MultiPlotDrawing, PermeabilityAxisStartsAtTheSmallestPositiveDecade) {
    StartProgramWindows();
    WDialogLoad(IDD_MULTIPLOT);
    const DisplayList &list = *UiGraphicsList(IDD_MULTIPLOT, IDF_MULTIPLOT);
    struct Case {
        float clay;
        double x; // of the clay point: its log fraction between the axis ends
    };
    const Case cases[] = {
        {3e-9f, std::log10(3.0) / 6.0},
        {5e-10f, std::log10(5.0) / 7.0},
        {1e-12f, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.clay);
        DRAWMULTIPLOT(OneSet({c.clay, 1e-4f, 2e-4f, 0.0f}, {1.0f, 2.0f, 3.0f, 4.0f}), 0.0f, 1e-3f,
                      18);
        double left = 1.0;
        for (const Primitive &p : list.items)
            if (p.kind == PrimKind::Polyline && p.colour == 255)
                for (const QPointF &q : p.points)
                    left = std::min(left, q.x());
        EXPECT_NEAR(left, Across(list, c.x), 1e-4);
    }
}

// A paint at the size the plot was laid out for draws nothing: the field replays its drawing.
// At a new size the records, parameter and range of that drawing are drawn again, whatever the
// fields hold since.
TEST(MultiPlotRoutes, APaintRedrawsTheLastDrawingOnlyAtANewSize) {
    StartProgramWindows();
    AddRecord("one", 3, 0.123456);
    LOADMAINGUI();
    PUTRECORDLIST(1);
    LOADCPTMULTIPLEPLOT();
    KitMessage paint;
    paint.SourceId = IDD_MULTIPLOT;
    paint.FieldId = IDF_MULTIPLOT;
    const Route *route = RouteFind(ROUTETABLES, MsgPaint, paint);
    ASSERT_NE(route, nullptr);
    DisplayList &list = *UiGraphicsList(IDD_MULTIPLOT, IDF_MULTIPLOT);
    const std::pair<double, double> frame = FrameAcross(list);
    list.items.clear();
    route->handler(paint);
    EXPECT_TRUE(list.items.empty());

    WDialogSelect(IDD_MULTIPLOT);
    WDialogPutString(IDF_MULTIMAX, "2");
    QWidget *field = UiGraphicsWidget(IDD_MULTIPLOT, IDF_MULTIPLOT);
    field->resize(field->width() / 2, field->height());
    route->handler(paint);
    ASSERT_FALSE(list.items.empty());
    // Laid out anew: the numbers and title keep their width, so the frame takes a larger share.
    EXPECT_NE(FrameAcross(list), frame);
    EXPECT_EQ(MULTIPLOTDRAWN.MAXX, float(0.123456 + 0.3));
    EXPECT_EQ(MULTIPLOTDRAWN.WIDTH, field->width());
}

} // namespace
