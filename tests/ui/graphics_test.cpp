/*
 * Checks how the drawing calls turn into primitives of the selected DisplayList. Each test sets
 * the global graphics state, draws, and reads the newest Primitive through Last() to compare
 * coordinates mapped into field fractions, packed colours, line and fill styles, and text font and
 * layout. SetUp selects the fixture's list and resets area, colour model, colour, fill, line type
 * and width, so no test depends on another's settings. TearDown deselects the list, so the global
 * selection does not outlive the fixture's list.
 */
#include "ui/displaylist.h"
#include "ui/graphics.h"
#include "ui/kit.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

// Absolute tolerance for field-fraction coordinates, which come out of floating arithmetic and so
// may not match exactly.
const double Tol = 1e-9;

class GraphicsTest : public testing::Test {
  protected:
    void SetUp() override {
        KitInit();
        GraphicsSelectList(&list);
        IGrArea(0.0, 0.0, 1.0, 1.0);
        GraphicsColourModel(ColourModelRGB);
        IGrColourN(0);
        GraphicsFillStyle(FillHollow);
        GraphicsLineType(0);
        GraphicsLineWidth(1);
    }
    void TearDown() override { GraphicsSelectList(nullptr); }
    // Returns the most recent primitive, so it is only meaningful after a call that appended one;
    // back() on an empty list is undefined.
    const Primitive &Last() const { return list.items.back(); }
    DisplayList list;
};

TEST_F(GraphicsTest, AreaAndUnitsMapToFieldFractions) {
    // The units span 50 across and 50 up into half the field each way, so one unit is 0.01 of the
    // field. That maps x -25 to 0.5 and x 0 to 0.75, and y -23.75 to 0.25 and y 26.25 to 0.75.
    IGrArea(0.5, 0.25, 1.0, 0.75);
    IGrUnits(-25.0, -23.75, 25.0, 26.25);
    GraphicsFillStyle(FillSolid);
    IGrRectangle(-25.0, -23.75, 0.0, 26.25);
    EXPECT_TRUE(Last().filled);
    EXPECT_NEAR(Last().points[0].x(), 0.5, Tol);
    EXPECT_NEAR(Last().points[0].y(), 0.25, Tol);
    EXPECT_NEAR(Last().points[1].x(), 0.75, Tol);
    EXPECT_NEAR(Last().points[1].y(), 0.75, Tol);
    // A circle of radius 5 units: a tenth of the area across, a tenth up.
    IGrCircle(0.0, 1.25, 5.0);
    // The centre (0, 1.25) lands at 0.5 + 25*0.01 = 0.75 across and 0.25 + 25*0.01 = 0.5 up, and
    // radius 5 becomes 5*0.01 = 0.05.
    EXPECT_NEAR(Last().points[0].x(), 0.75, Tol);
    EXPECT_NEAR(Last().points[0].y(), 0.5, Tol);
    EXPECT_NEAR(Last().radiusX, 0.05, Tol);
    EXPECT_NEAR(Last().radiusY, 0.05, Tol);
    // Moves and relative lines carry the pen along.
    GraphicsMoveTo(-25.0, -23.75);
    GraphicsLineBy(25.0, 0.0);
    GraphicsLineBy(0.0, 50.0);
    // The pen ends the first relative line at (0, -23.75) and the second at (0, 26.25), so the
    // last segment runs from x 0.75 up to y 0.75.
    EXPECT_NEAR(Last().points[0].x(), 0.75, Tol);
    EXPECT_NEAR(Last().points[1].y(), 0.75, Tol);
    // A new area starts with units 0..1.
    IGrArea(0.0, 0.0, 0.5, 0.5);
    GraphicsText(1.0, 1.0, "corner");
    // Unit x 1 is the right edge of an area that ends at 0.5 of the field.
    EXPECT_NEAR(Last().points[0].x(), 0.5, Tol);
}

TEST_F(GraphicsTest, ColourModelsAndStyles) {
    struct Case {
        int model, colour, packed;
    } cases[] = {
        {ColourModelRGB, GraphicsRGB(57, 143, 159), 57 + 143 * 256 + 159 * 65536},
        {ColourModelPalette, 0, 0},
        {ColourModelPalette, 31, 255},
        {ColourModelPalette, 145, 199 * 65536},
        {ColourModelPalette, 208, 60 + 60 * 256 + 60 * 65536},
    };
    for (const Case &c : cases) {
        GraphicsColourModel(c.model);
        IGrColourN(c.colour);
        GraphicsLineType(3);
        GraphicsLineWidth(2);
        const float xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1};
        IGrPolygonSimple(xs, ys, 3);
        EXPECT_EQ(Last().colour, c.packed) << c.colour;
        // Every vertex carries the same packed colour, one entry per point of the triangle.
        EXPECT_EQ(Last().colours, std::vector<int>(3, c.packed));
        EXPECT_EQ(Last().lineType, 3);
        EXPECT_EQ(Last().lineWidth, 2);
        EXPECT_FALSE(Last().filled);
    }
    // Out-of-range components are clamped: 300 becomes 255 and -4 becomes 0, leaving 255 +
    // 255*65536.
    EXPECT_EQ(GraphicsRGB(300, -4, 255), 255 + 255 * 65536);
}

TEST_F(GraphicsTest, TextKeepsFontLayoutAndAttributes) {
    IGrArea(0.0, 0.0, 0.5, 0.5);
    // Sizes are fractions of the area, which is half the field, so width 0.02 and height 0.04 are
    // stored as 0.01 and 0.02 of the field.
    WGrTextFont(100, 1, 0.02, 0.04, "Arial");
    GraphicsTextAttribute(3, 3);
    EXPECT_EQ(GraphicsInfo(InfoTextAttribute3), 3);
    // An empty optional leaves that setting as it was. This call sets justification 2 and the next
    // sets angle 90, and both are still in force for the text below.
    GraphicsTextLayout(2, {}, 0);
    GraphicsTextLayout({}, 90.0);
    GraphicsText(0.5, 0.5, "Drill Out");
    EXPECT_EQ(Last().text, "Drill Out");
    EXPECT_EQ(Last().face, "Arial");
    EXPECT_EQ(Last().style, 1);
    EXPECT_NEAR(Last().charWidth, 0.01, Tol);
    EXPECT_NEAR(Last().charHeight, 0.02, Tol);
    EXPECT_EQ(Last().justify, 2);
    EXPECT_EQ(Last().angle, 90.0);
    // The short form changes only the size; the face set earlier stays Arial.
    WGrTextFont(0.01, 0.01);
    GraphicsTextLayout(0);
    GraphicsText(0.0, 0.0, "x");
    EXPECT_EQ(Last().face, "Arial");
    // Asked for at 4 pixels, it is raised to the legible floor.
    EXPECT_GE(QFontMetricsF(DisplayListFont(Last(), list.size.height())).height(),
              LegibleLineHeight);
    // The stored height stays below 0.015, the scaled request rather than the raised size; only
    // the rendered font is enlarged.
    EXPECT_LT(Last().charHeight, 0.015);
    // Justification resets to 0, while the angle of 90 set before is kept.
    EXPECT_EQ(Last().justify, 0);
    EXPECT_EQ(Last().angle, 90.0);
}

// A kept measure is that of the face, style, size and device asked for, whichever was met first.
TEST_F(GraphicsTest, KeptTextMeasuresFollowFontSizeAndDevice) {
    // 11811 dots per metre is about 300 dots per inch, so measures kept for the screen would not
    // match this device.
    QImage fine(10, 10, QImage::Format_RGB32);
    fine.setDotsPerMeterX(11811);
    fine.setDotsPerMeterY(11811);
    struct Case {
        QString face;
        int style;
        double height;
        const QPaintDevice *device;
    };
    const Case cases[] = {{"", 0, 0.02, nullptr}, {"", 1, 0.02, nullptr},
                          {"", 2, 0.02, nullptr}, {"Monospace", 0, 0.02, nullptr},
                          {"", 0, 0.03, nullptr}, {"", 0, 0.02, &fine}};
    const QString text = QStringLiteral("Sv' (kPa) 192863.0");
    // The second pass repeats every case after all were measured once. A measure kept from a case
    // with a different face, style, height or device would then show up as a mismatch.
    for (int pass = 0; pass < 2; ++pass)
        for (const Case &c : cases) {
            Primitive p;
            p.kind = PrimKind::Text;
            p.face = c.face;
            p.style = c.style;
            p.charHeight = c.height;
            const QFont font = DisplayListFont(p, 768);
            const QFontMetricsF metrics =
                c.device ? QFontMetricsF(font, c.device) : QFontMetricsF(font);
            EXPECT_DOUBLE_EQ(DisplayListTextWidth(p, text, 768, c.device),
                             metrics.horizontalAdvance(text));
            EXPECT_DOUBLE_EQ(DisplayListTextLine(p, 768, c.device).height, metrics.height());
            EXPECT_DOUBLE_EQ(DisplayListTextLine(p, 768, c.device).ascent, metrics.ascent());
        }
}

// Clearing only part of the field appends a Clear primitive after the rectangle; clearing the
// whole field drops every item, the Clear included.
TEST_F(GraphicsTest, ClearingTheWholeFieldEmptiesTheList) {
    IGrRectangle(0.1, 0.1, 0.2, 0.2);
    IGrArea(0.0, 0.0, 0.5, 1.0);
    GraphicsClearArea();
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(Last().kind, PrimKind::Clear);
    IGrArea(0.0, 0.0, 1.0, 1.0);
    GraphicsClearArea();
    EXPECT_TRUE(list.items.empty());
}

TEST_F(GraphicsTest, DrawingWithoutAFieldIsIgnored) {
    KitInit();
    // Selecting a dialog field that gives no display list leaves none selected, so the drawing
    // calls below add nothing to the fixture's list.
    IGrSelect(GraphicsDialogField, 4711);
    EXPECT_EQ(GraphicsSelectedList(), nullptr);
    IGrRectangle(0, 0, 1, 1);
    GraphicsText(0.5, 0.5, "nowhere");
    EXPECT_TRUE(list.items.empty());
}

} // namespace
