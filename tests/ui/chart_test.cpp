#include "chartfixture.h"
#include "ui/chart.h"
#include "ui/chartstate.h"
#include "ui/graphics.h"
#include "ui/kit.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <utility>

namespace {

const double Tol = 1e-6;

class ChartTest : public testing::Test {
  protected:
    void SetUp() override {
        KitInit();
        list.size = QSize(1366, 768);
        GraphicsSelectList(&list);
    }
    void TearDown() override { GraphicsSelectList(nullptr); }
    DisplayList list;
};

TEST_F(ChartTest, ProfileChartPlacesTicksBandsTitlesAndCurves) {
    DrawTestCharts();
    // Explicit x ticks at 0..50 along the bottom; 60 lies outside the axis and is dropped.
    for (int v = 0; v <= 50; v += 10) {
        const Primitive *number = FindText(list, QString::number(v));
        ASSERT_NE(number, nullptr) << v;
        EXPECT_NEAR(number->points[0].x(), 0.1 + v / 50.0 * 0.4, Tol);
        EXPECT_LT(number->points[0].y(), 0.12);
    }
    EXPECT_EQ(FindText(list, "60"), nullptr);
    // Depth grows downwards: 5 m sits three quarters of the way up a 20 m axis.
    const Primitive *five = FindText(list, "5.0");
    ASSERT_NE(five, nullptr);
    EXPECT_NEAR(five->points[0].y(), 0.12 + 0.75 * 0.78, Tol);
    EXPECT_LT(five->points[0].x(), 0.1);
    EXPECT_EQ(five->justify, 2);
    // The band is cut at the right end of the axis (x 50) and spans 0 to 4 m.
    const auto polygons = Items(list, PrimKind::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    double left = 1, right = 0, low = 1, high = 0;
    for (const QPointF &p : polygons[0]->points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        low = std::min(low, p.y());
        high = std::max(high, p.y());
    }
    EXPECT_NEAR(left, 0.18, Tol);
    EXPECT_NEAR(right, 0.5, Tol);
    EXPECT_NEAR(low, 0.12 + 0.8 * 0.78, Tol);
    EXPECT_NEAR(high, 0.9, Tol);
    EXPECT_EQ(polygons[0]->colour, 218 + 218 * 256 + 218 * 65536);
    EXPECT_TRUE(polygons[0]->filled);
    // Titles: the y title turned along the axis, the chart title above the frame.
    const Primitive *depth = FindText(list, "Depth (m)");
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->angle, 90.0);
    EXPECT_NEAR(depth->points[0].x(), 0.1 - 0.6 * 0.1, Tol);
    EXPECT_NEAR(depth->points[0].y(), 0.51, Tol);
    EXPECT_EQ(depth->colour, 128 * 65536);
    const Primitive *title = FindText(list, "CPT-01 Test Site");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->points[0].y(), 0.9 + 0.5 * 0.028, Tol);
    EXPECT_NEAR(title->points[0].x(), 0.3, Tol);
    // The qc curve breaks at its NaN point; it starts at (12 MPa, 0.1 m) in its own style.
    const auto lines = Items(list, PrimKind::Polyline);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0]->colour, 255 * 65536);
    EXPECT_EQ(lines[0]->lineWidth, 2);
    EXPECT_NEAR(lines[0]->points[0].x(), 0.196, Tol);
    EXPECT_NEAR(lines[0]->points[0].y(), 0.8961, Tol);
    EXPECT_EQ(lines[0]->points.size(), 50u);
    EXPECT_EQ(lines[1]->points.size(), 149u);
    EXPECT_EQ(lines[2]->lineType, 2);
    // The key names each set, trailing blanks cut, beside a sample of its line.
    const Primitive *key = FindText(list, "fs (x 1/1000)");
    ASSERT_NE(key, nullptr);
    EXPECT_NE(FindText(list, "qc"), nullptr);
    bool sample = false;
    for (const Primitive *line : Items(list, PrimKind::Line))
        sample |= line->colour == 200 && line->lineType == 2 &&
                  std::abs(line->points[0].y() - key->points[0].y()) < Tol;
    EXPECT_TRUE(sample);
    EXPECT_TRUE(AllFinite(list));
}

TEST_F(ChartTest, LogAxesNumberDecadesAndSkipUnplaceablePoints) {
    DrawTestCharts();
    for (const char *decade : {"0.1", "1", "10", "100", "1000"})
        EXPECT_NE(FindText(list, decade), nullptr) << decade;
    const Primitive *one = nullptr;
    for (const Primitive *t : Items(list, PrimKind::Text))
        if (t->text == "1" && t->base == TextBase::Top) one = t;
    ASSERT_NE(one, nullptr);
    EXPECT_NEAR(one->points[0].x(), 0.7875, Tol);
    // Five points, one at Fr = 0: four markers, the one at (1, 120) in its place.
    const auto markers = Items(list, PrimKind::Marker);
    ASSERT_EQ(markers.size(), 4u);
    EXPECT_NEAR(markers[1]->points[0].x(), 0.7875, Tol);
    EXPECT_NEAR(markers[1]->points[0].y(), 0.6605871, Tol);
    EXPECT_EQ(markers[1]->colour, 220);
}

TEST_F(ChartTest, ChartToGraphicsUsesTheUnitsOfTheArea) {
    IGrArea(0.0, 0.0, 1.0, 1.0);
    IGrUnits(-25.0, -23.75, 25.0, 26.25);
    ChartNewGraph(6, 1, 0);
    ChartArea(0.1, 0.075, 0.9, 0.875);
    ChartUnits(-20.0, -20.0, 20.0, 20.0);
    double x = 0.0, y = 0.0;
    ChartToGraphics(-20.0, 20.0, x, y);
    EXPECT_NEAR(x, -20.0, Tol);
    EXPECT_NEAR(y, 20.0, Tol);
    ChartAxisTypes("LIN", "LOG");
    ChartUnits(-20.0, 1.0, 20.0, 100.0);
    ChartToGraphics(0.0, 10.0, x, y);
    EXPECT_NEAR(y, 0.0, Tol);
    ChartToGraphics(0.0, -1.0, x, y);
    EXPECT_TRUE(std::isnan(y));
}

// A curve keeps its points as they are while it stays inside the frame, in one piece; it is
// cut where it leaves the frame and starts again where it comes back.
TEST_F(ChartTest, ClipKeepsPointsInsideTheFrameAndCutsAtItsEdges) {
    IGrArea(0.0, 0.0, 1.0, 1.0);
    ChartNewGraph(6, 1, 0);
    ChartArea(0.1, 0.1, 0.9, 0.9);
    // In doubles 0.1 + (0.45 - 0.1) is not 0.45: a point inside must not pass through the clip.
    const std::vector<QPointF> inside = {{0.1, 0.2},  {0.45, 0.2}, {0.45, 0.85},
                                         {0.2, 0.85}, {0.7, 0.15}, {0.9, 0.9}};
    const auto whole = ChartClipPolyline(inside);
    ASSERT_EQ(whole.size(), 1u);
    ASSERT_EQ(whole[0].size(), inside.size());
    for (std::size_t i = 0; i < inside.size(); ++i) {
        EXPECT_EQ(whole[0][i].x(), inside[i].x()) << i;
        EXPECT_EQ(whole[0][i].y(), inside[i].y()) << i;
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<QPointF> leaving = {{0.5, 0.5}, {1.3, 0.5}, {1.3, 0.7}, {0.5, 0.7},
                                          {0.5, nan}, {0.6, 0.6}, {0.0, 0.3}, {1.0, 0.3}};
    const std::vector<std::vector<QPointF>> cut = {{{0.5, 0.5}, {0.9, 0.5}},
                                                   {{0.9, 0.7}, {0.5, 0.7}},
                                                   {{0.6, 0.6}, {0.1, 0.35}},
                                                   {{0.1, 0.3}, {0.9, 0.3}}};
    const auto pieces = ChartClipPolyline(leaving);
    ASSERT_EQ(pieces.size(), cut.size());
    for (std::size_t k = 0; k < cut.size(); ++k) {
        ASSERT_EQ(pieces[k].size(), cut[k].size()) << k;
        for (std::size_t i = 0; i < cut[k].size(); ++i) {
            EXPECT_NEAR(pieces[k][i].x(), cut[k][i].x(), 1e-12) << k << " " << i;
            EXPECT_NEAR(pieces[k][i].y(), cut[k][i].y(), 1e-12) << k << " " << i;
        }
    }
}

// On the screen a dense curve keeps the first point of each pixel it crosses and its last
// point; every point left out lies on the pixel of a point kept.
TEST_F(ChartTest, DenseCurveKeepsOnePointAPixelOnTheScreen) {
    IGrArea(0.0, 0.0, 1.0, 1.0);
    ChartNewGraph(6, 1, 0);
    ChartArea(0.1, 0.1, 0.9, 0.9);
    std::vector<QPointF> dense;
    for (int i = 0; i <= 2000; ++i)
        dense.emplace_back(0.5 + 0.01 * std::sin(0.05 * i), 0.2 + 0.3 * i / 2000.0);
    const auto pieces = ChartClipPolyline(dense);
    ASSERT_EQ(pieces.size(), 1u);
    const std::vector<QPointF> &kept = pieces[0];
    EXPECT_LT(kept.size(), dense.size() / 2);
    EXPECT_EQ(kept.front().x(), dense.front().x());
    EXPECT_EQ(kept.back().x(), dense.back().x());
    EXPECT_EQ(kept.back().y(), dense.back().y());
    const auto pixel = [&](const QPointF &p) {
        return std::pair(std::floor(p.x() * list.size.width()),
                         std::floor(p.y() * list.size.height()));
    };
    // Each point is kept, or lies on the pixel of the last point kept before it.
    std::size_t k = 0;
    for (const QPointF &p : dense) {
        if (k + 1 < kept.size() && kept[k + 1].x() == p.x() && kept[k + 1].y() == p.y()) ++k;
        EXPECT_TRUE(pixel(kept[k]) == pixel(p)) << p.x() << " " << p.y();
    }
    EXPECT_EQ(k + 1, kept.size());
}

struct Degenerate {
    const char *name;
    double xl, yl, xr, yu;
    const char *xType, *yType;
    std::vector<float> xs, ys;
};

TEST_F(ChartTest, DegenerateInputStillDrawsAFrame) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float big = std::numeric_limits<float>::max();
    const std::vector<Degenerate> cases = {
        {"equal ends", 5, 3, 5, 3, "LIN", "LIN", {5, 5}, {3, 3}},
        {"log over zero", 0, 10, 0, 0, "LOG", "LIN", {0, -1, 2}, {1, 2, 3}},
        {"log below zero", -5, 1, -1, 100, "LOG", "LOG", {-2, 1}, {0, 10}},
        {"nan and infinite data", 0, 10, 10, 0, "LIN", "LIN", {nan, 1, inf, 2}, {1, nan, 3, -inf}},
        {"no points", 0, -big, 10, 0, "LIN", "LIN", {}, {}},
        {"nan ends", nan, 0, 1, inf, "LIN", "LOG", {1}, {1}},
    };
    for (const Degenerate &c : cases) {
        SCOPED_TRACE(c.name);
        list.items.clear();
        IGrArea(0.0, 0.0, 1.0, 1.0);
        ChartNewGraph(6, 1, int(c.xs.size()));
        ChartGraphOption("G");
        ChartUnits(c.xl, c.yl, c.xr, c.yu);
        ChartArea(0.1, 0.1, 0.9, 0.9);
        ChartAxisTypes(c.xType, c.yType);
        ChartXTitle("x", "C");
        ChartYTitle("y", "C9");
        ChartXTickValues();
        ChartYTickValues();
        ChartDrawXAxis(1);
        ChartDrawYAxis(1);
        ChartPlotData(c.xs.data(), c.ys.data(), int(c.xs.size()));
        ChartLine(c.xl, c.yl, c.xr, c.yu);
        const float px[3] = {float(c.xl), float(c.xr), float(c.xr)};
        const float py[3] = {float(c.yl), float(c.yl), float(c.yu)};
        const int colours[3] = {1, 1, 1};
        ChartPolygon(px, py, colours, 3);
        ChartDrawBorder();
        EXPECT_EQ(Items(list, PrimKind::Rectangle).size(), 1u);
        EXPECT_NE(FindText(list, "x"), nullptr);
        EXPECT_NE(FindText(list, "y"), nullptr);
        EXPECT_TRUE(AllFinite(list));
    }
}

} // namespace

namespace {

// One panel of a narrow five-panel page: a linear x axis numbered below, a depth or level
// axis numbered on the left, drawn on a field of the given pixel size.
struct Panel {
    double xFrom, xTo;
    std::vector<float> xTicks;
    double yLower = 20.0, yUpper = 0.0;
    std::vector<float> yTicks = {0, 5, 10, 15, 20};
    int yDecimals = 1;
};

void DrawPanel(const Panel &p) {
    GraphicsClearArea();
    ChartNewGraph(6, 1, 0);
    ChartGraphOption("G");
    WGrTextFont(100, 0, 0.01, 0.03);
    ChartUnits(p.xFrom, p.yLower, p.xTo, p.yUpper);
    ChartArea(0.245, 0.075, 0.38, 0.95);
    ChartYTitleGap(0.125);
    ChartYTitle("Depth (m) - a record", "C9");
    ChartDecimals(-1);
    ChartXTickValues(p.xTicks.empty() ? nullptr : p.xTicks.data(), int(p.xTicks.size()));
    ChartXNumbering("NT");
    ChartDrawXAxis(0);
    ChartYTickStep(1, p.xFrom);
    ChartDecimals(p.yDecimals);
    ChartYTickValues(p.yTicks.empty() ? nullptr : p.yTicks.data(), int(p.yTicks.size()));
    ChartYNumbering("NT");
    ChartDrawYAxis(0);
}

// Texts drawn, with their boxes on the field, in the order drawn.
std::vector<std::pair<QString, QRectF>> Texts(const DisplayList &list) {
    std::vector<std::pair<QString, QRectF>> texts;
    for (const Primitive *p : Items(list, PrimKind::Text))
        texts.emplace_back(p->text, DisplayListTextBox(*p, QSizeF(list.size)));
    return texts;
}

void ExpectApart(const std::vector<std::pair<QString, QRectF>> &texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(texts[i]
                             .second.adjusted(-0.5, -0.5, 0.5, 0.5)
                             .intersects(texts[j].second.adjusted(-0.5, -0.5, 0.5, 0.5)))
                << texts[i].first.toStdString() << " meets " << texts[j].first.toStdString();
}

// The numbers drawn along one axis, in the order drawn.
std::vector<std::string> AxisTexts(const DisplayList &list, char axis) {
    std::vector<std::string> texts;
    for (const Primitive *p : Items(list, PrimKind::Text))
        if (p->number && p->axis == axis) texts.push_back(p->text.toStdString());
    return texts;
}

// Their values.
std::vector<double> AxisNumbers(const DisplayList &list, char axis) {
    std::vector<double> values;
    for (const std::string &text : AxisTexts(list, axis))
        values.push_back(QString::fromStdString(text).toDouble());
    return values;
}

} // namespace

TEST_F(ChartTest, LinearNumbersThinToKeepThemApartButKeepEveryTickAndBothEnds) {
    const struct {
        Panel panel;
        QString first, last;
    } cases[] = {
        {{0.0, 0.1, {}}, "0.00", "0.10"},
        {{0.0, 250.0, {0, 50, 100, 150, 200, 250}}, "0", "250"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.last.toStdString());
        // Wide enough for every number, then narrow enough to crowd them.
        for (QSize size : {QSize(2400, 600), QSize(700, 600)}) {
            list.size = size;
            DrawPanel(c.panel);
            const auto texts = Texts(list);
            int numbers = 0;
            for (const auto &[text, box] : texts)
                numbers += box.top() > 0.925 * size.height() + 0.5 ? 1 : 0;
            EXPECT_TRUE(FindText(list, c.first));
            EXPECT_TRUE(FindText(list, c.last));
            ExpectApart(texts);
            EXPECT_EQ(numbers < 6, size.width() < 2000);
            // Every tick keeps its grid line: four inside the chart across, three along.
            EXPECT_EQ(int(Items(list, PrimKind::Line).size()), 1 + 4 + 6 + 1 + 3 + 5);
        }
    }
}

// Where numbers are thinned, those left step evenly: every 2nd, 5th, 10th ... tick, 0 among
// them where it is a tick.
TEST_F(ChartTest, ThinnedNumbersKeepOneEvenStep) {
    const struct {
        Panel panel;
        char axis;
        double tick;
    } cases[] = {
        {{0.0, 200.0, {0, 40, 80, 120, 160, 200}}, 'x', 40.0},
        {{0.0, 0.5, {}}, 'x', 0.1},
        {{0.0, 15.0, {0, 3, 6, 9, 12, 15}}, 'x', 3.0},
        {{-0.4, 1.6, {-0.4f, 0, 0.4f, 0.8f, 1.2f, 1.6f}}, 'x', 0.4},
        {{0.0,
          50.0,
          {0, 10, 20, 30, 40, 50},
          25.0,
          0.0,
          [] {
              std::vector<float> depths;
              for (int d = 0; d <= 25; ++d)
                  depths.push_back(float(d));
              return depths;
          }()},
         'y',
         1.0},
    };
    for (const auto &c : cases) {
        for (int pixels = 200; pixels <= 2400; pixels += 50) {
            SCOPED_TRACE(std::string(1, c.axis) + " " + std::to_string(pixels));
            list.size = c.axis == 'x' ? QSize(pixels, 600) : QSize(1000, pixels / 2);
            DrawPanel(c.panel);
            const std::vector<double> values = AxisNumbers(list, c.axis);
            if (values.size() < 2) continue;
            const double step = std::abs(values[1] - values[0]);
            for (std::size_t i = 2; i < values.size(); ++i)
                EXPECT_NEAR(std::abs(values[i] - values[i - 1]), step, 1e-3 * c.tick);
            const long every = std::lround(step / c.tick);
            EXPECT_TRUE(every == 1 || every == 2 || every == 5 || every == 10) << every;
            if (c.panel.xFrom < 0.0) {
                EXPECT_NE(std::find(values.begin(), values.end(), 0.0), values.end());
            }
        }
    }
}

namespace {

// A chart of 0 to 25 across and 100 to 0 down between left and right on a field of that width
// and 300 pixels high, in a font of the wick drain plot's size and of that style.
void StartTimeChart(DisplayList &list, int width, double left, double right, int style) {
    list.size = QSize(width, 300);
    GraphicsClearArea();
    ChartNewGraph(6, 1, 0);
    ChartUnits(0.0, 100.0, 25.0, 0.0);
    ChartArea(left, 0.1, right, 0.9);
    WGrTextFont(102, style, 0.0133, 0.0333);
}

} // namespace

// A number that would run past the field's edge moves in, and the numbers are thinned where they
// stand, so that it does not meet its neighbour; the ticks and grid lines stay at their values.
TEST_F(ChartTest, NumbersMovedInFromTheEdgeAreThinnedWhereTheyStand) {
    for (int width = 150; width <= 400; width += 10) {
        SCOPED_TRACE(width);
        StartTimeChart(list, width, 0.2, 0.995, 0);
        ChartGraphOption("G");
        ChartDecimals(1);
        ChartXTickValues();
        ChartXNumbering("NI");
        ChartDrawXAxis(4);
        ExpectApart(Texts(list));
        int grid = 0;
        for (const Primitive *line : Items(list, PrimKind::Line)) {
            if (line->lineType != 4) continue;
            const double value = (line->points[0].x() - 0.2) / 0.795 * 25.0;
            EXPECT_NEAR(value, 5.0 * (++grid), 1e-9);
        }
        EXPECT_EQ(grid, 4);
    }
}

// A centred title a line or more above its chart may take the area's width: where the room about
// the chart's centre is too narrow, it moves along within the area rather than losing its middle.
TEST_F(ChartTest, TitleAboveItsChartMovesAlongBeforeLosingItsMiddle) {
    const std::string name = "Degree of Consolidation vesus Time";
    const auto draw = [&name, this](int width) {
        StartTimeChart(list, width, 0.3, 0.975, 1);
        ChartTitleGap(1.5);
        ChartTitle(name, "C");
        const auto texts = Texts(list);
        return texts.back();
    };
    const double wide = draw(3000).second.width();
    // The room about the chart's centre is 0.725 of the field's width.
    for (const auto &[width, whole] :
         {std::pair{int(wide / 0.85), true}, {int(wide * 0.95), false}}) {
        SCOPED_TRACE(width);
        const auto [text, box] = draw(width);
        EXPECT_EQ(text == QString::fromStdString(name), whole) << text.toStdString();
        EXPECT_GE(box.left(), -0.01);
        EXPECT_LE(box.right(), width + 0.01);
        EXPECT_TRUE(text.endsWith("Time"));
    }
}

// A flat x range runs from its value up, so that the depth numbers of an axis placed at the
// value stand left of the frame.
TEST_F(ChartTest, FlatRangeKeepsTheDepthNumbersLeftOfTheFrame) {
    list.size = QSize(1000, 600);
    for (double value : {0.0, 5.0, -3.0}) {
        SCOPED_TRACE(value);
        DrawPanel({value, value, {}});
        const double left = 0.245 * list.size.width();
        int depths = 0;
        for (const Primitive *p : Items(list, PrimKind::Text)) {
            if (!p->number || p->axis != 'y') continue;
            ++depths;
            EXPECT_LT(DisplayListTextBox(*p, QSizeF(list.size)).right(), left);
        }
        EXPECT_EQ(depths, 5);
    }
}

// The numbers an axis is measured by are those it writes at the ticks it chooses: whole numbers
// where the step is whole, as many decimals as the step needs where it is not.
TEST_F(ChartTest, AxisNumbersAreTheNumbersTheAxisWrites) {
    const struct {
        double lower, upper;
        int decimals;
        std::vector<std::string> numbers;
    } cases[] = {
        {20.0, 0.0, -1, {"0", "5", "10", "15", "20"}},
        {6.0, 0.0, -1, {"0", "1", "2", "3", "4", "5", "6"}},
        {0.03, 0.0, -1, {"0.000", "0.005", "0.010", "0.015", "0.020", "0.025", "0.030"}},
        {-16.75, 3.25, 1, {"-15.0", "-10.0", "-5.0", "0.0"}},
        {0.0, 0.0, -1, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lower);
        const std::vector<std::string> numbers = ChartAxisNumbers(c.lower, c.upper, c.decimals);
        EXPECT_EQ(numbers, c.numbers);
        DrawPanel({0.0, 50.0, {0, 10, 20, 30, 40, 50}, c.lower, c.upper, {}, c.decimals});
        std::vector<std::string> drawn = AxisTexts(list, 'y');
        std::sort(drawn.begin(), drawn.end());
        std::vector<std::string> sorted = numbers;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(drawn, sorted);
    }
}

TEST_F(ChartTest, YTitleStandsClearOfTheWidestNumberBesideIt) {
    list.size = QSize(1000, 600);
    DrawPanel(
        {0.0, 50.0, {0, 10, 20, 30, 40, 50}, 20.0, 0.0, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20}});
    const auto texts = Texts(list);
    const auto title = std::find_if(texts.begin(), texts.end(),
                                    [](const auto &t) { return t.first.startsWith("Depth"); });
    ASSERT_NE(title, texts.end());
    for (const auto &[text, box] : texts) {
        if (!text.endsWith(".0")) continue;
        EXPECT_LT(title->second.right(), box.left() - 1.0) << text.toStdString();
    }
    EXPECT_GE(title->second.left(), 0.0);
}

TEST_F(ChartTest, LevelAxisChoosesRoundTicksAndWritesThemTruly) {
    // Levels from a surface at 3.25 m down to -16.75 m: round levels, none off its tick.
    DrawPanel({0.0, 50.0, {0, 10, 20, 30, 40, 50}, -16.75, 3.25, {}});
    for (const char *level : {"-15.0", "-10.0", "-5.0", "0.0"})
        EXPECT_TRUE(FindText(list, level)) << level;
    EXPECT_FALSE(FindText(list, "3.2"));
    EXPECT_FALSE(FindText(list, "-0.8"));
    // One decimal asked for, but ticks 0.05 apart need two.
    DrawPanel({0.0, 50.0, {0, 10, 20, 30, 40, 50}, 0.2, 0.0, {}});
    EXPECT_TRUE(FindText(list, "0.05"));
    EXPECT_TRUE(FindText(list, "0.15"));
}

TEST_F(ChartTest, KeyEntriesShareOneSizeAndStayInTheirPlace) {
    GraphicsClearArea();
    ChartNewGraph(6, 3, 0);
    WGrTextFont(100, 0, 0.01, 0.03);
    ChartKeyArea(0.65, 0.5, 0.95, 0.9);
    // A name too long for the key even at the legible floor loses its middle.
    ChartDrawKey({"a", std::string(150, 'n') + "_end", "b"});
    const auto keys = Items(list, PrimKind::Text);
    ASSERT_EQ(keys.size(), 3u);
    for (const Primitive *key : keys) {
        EXPECT_DOUBLE_EQ(key->charHeight, keys[0]->charHeight);
        const QRectF box = DisplayListTextBox(*key, QSizeF(list.size));
        EXPECT_GE(box.height(), LegibleLineHeight);
        EXPECT_LT(box.height(), 12.0);
        EXPECT_LE(box.right(), 0.95 * list.size.width() + 0.5) << key->text.toStdString();
    }
    EXPECT_TRUE(keys[1]->text.contains("n...n"));
    EXPECT_TRUE(keys[1]->text.endsWith("_end"));
}

TEST_F(ChartTest, KeyTakesTheRoomItsLongestNameNeedsAndTellsSharedPrefixesApart) {
    list.size = QSize(700, 450);
    const std::vector<std::string> names = {
        "Site_North_Embankment_CPT_0017A", "Site_North_Embankment_CPT_0018B",
        "Site_North_Embankment_CPT_0019C", "Site_South_Quay_Wall_CPTU_0042_Rev2"};
    for (double width : {0.0, 0.2}) {
        SCOPED_TRACE(width);
        GraphicsClearArea();
        ChartNewGraph(6, 4, 0);
        WGrTextFont(100, 0, 0.01, 0.024);
        const double key = width > 0.0 ? width : ChartKeyWidth(names);
        ChartKeyArea(0.995 - key, 0.1, 0.995, 0.9);
        ChartDrawKey(names);
        const auto keys = Items(list, PrimKind::Text);
        ASSERT_EQ(keys.size(), 4u);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // One legible size whatever the room: a narrow key shortens the names instead.
            EXPECT_DOUBLE_EQ(keys[i]->charHeight, keys[0]->charHeight);
            EXPECT_GE(DisplayListTextBox(*keys[i], QSizeF(list.size)).height(), 9.0);
            EXPECT_LE(DisplayListTextBox(*keys[i], QSizeF(list.size)).right(), 0.995 * 700 + 0.5);
            EXPECT_EQ(keys[i]->text == QString::fromStdString(names[i]), width == 0.0)
                << keys[i]->text.toStdString();
            EXPECT_TRUE(keys[i]->text.endsWith(QString::fromStdString(names[i]).right(3)));
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_NE(keys[i]->text, keys[j]->text);
        }
    }
}

TEST_F(ChartTest, TitleWiderThanItsChartShrinksToTheNumbersThenLosesItsMiddle) {
    const std::string name = "Site_North_Embankment_CPT_0017A";
    // The chart takes a fifth of the field: a field this wide holds the title at 18 pixels, the
    // numbers' 15 pixels, or neither.
    Primitive font;
    font.text = QString::fromStdString(name);
    font.charHeight = 0.03;
    const double large = QFontMetricsF(DisplayListFont(font, 600)).horizontalAdvance(font.text);
    font.charHeight = 0.025;
    const double small = QFontMetricsF(DisplayListFont(font, 600)).horizontalAdvance(font.text);
    const struct {
        int width;
        double titleHeight;
        bool whole;
    } cases[] = {
        {int(5.0 * large) + 2, 0.03, true},       // fits as it is
        {int(2.5 * (large + small)), 0.03, true}, // fits at the numbers' size
        {int(5.0 * small) - 20, 0.03, false},     // at the numbers' size still too wide
        {int(5.0 * small) - 20, 0.025, false},    // as small as the numbers from the start
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        list.size = QSize(c.width, 600);
        GraphicsClearArea();
        ChartNewGraph(6, 1, 0);
        ChartUnits(0.0, 20.0, 50.0, 0.0);
        ChartArea(0.4, 0.1, 0.6, 0.9);
        WGrTextFont(100, 0, 0.01, 0.025);
        ChartDrawXAxis(0);
        WGrTextFont(100, 0, 0.01, c.titleHeight);
        ChartTitle(name, "C");
        const Primitive *number = FindText(list, "50");
        const auto texts = Items(list, PrimKind::Text);
        ASSERT_NE(number, nullptr);
        const Primitive *title = texts.back();
        const QRectF box = DisplayListTextBox(*title, QSizeF(list.size));
        EXPECT_GE(box.left(), 0.4 * c.width - 0.5);
        EXPECT_LE(box.right(), 0.6 * c.width + 0.5);
        EXPECT_GE(title->charHeight, number->charHeight - Tol);
        EXPECT_EQ(title->text == QString::fromStdString(name), c.whole)
            << title->text.toStdString();
        EXPECT_TRUE(title->text.startsWith("Site_"));
        EXPECT_TRUE(title->text.endsWith("0017A"));
    }
}

TEST_F(ChartTest, NoTextBelowTheFloorAndNoAxisTitleBelowItsNumbers) {
    list.size = QSize(700, 350);
    // A font asked for at 4 pixels is drawn with a line of 9.
    IGrArea(0.0, 0.0, 1.0, 1.0);
    WGrTextFont(100, 0, 0.004, 4.0 / 350);
    GraphicsText(0.5, 0.5, "tiny");
    const Primitive *tiny = FindText(list, "tiny");
    ASSERT_NE(tiny, nullptr);
    EXPECT_GE(DisplayListTextBox(*tiny, QSizeF(list.size)).height(), 9.0);
    // A y title with hardly any room left of its numbers stays as large as the numbers, and
    // one longer than its axis loses its middle.
    for (const std::string &title :
         {std::string("Degree of Consolidation (%)"), std::string(80, 'x') + "_end"}) {
        SCOPED_TRACE(title);
        GraphicsClearArea();
        ChartNewGraph(6, 1, 0);
        ChartUnits(0.0, 0.0, 10.0, 100.0);
        ChartArea(0.06, 0.1, 0.95, 0.9);
        WGrTextFont(100, 0, 0.01, 0.0333);
        ChartYTitleGap(0.8);
        ChartYTitle(title, "C9");
        ChartYNumbering("NT");
        ChartDrawYAxis(0);
        const Primitive *number = FindText(list, "100");
        ASSERT_NE(number, nullptr);
        const Primitive *drawn = Items(list, PrimKind::Text).front();
        EXPECT_GE(drawn->charHeight, number->charHeight - Tol);
        EXPECT_LE(DisplayListTextBox(*drawn, QSizeF(list.size)).height(), 0.8 * 350 + 0.5);
        EXPECT_TRUE(drawn->text.endsWith(QString::fromStdString(title).right(4)));
    }
}
