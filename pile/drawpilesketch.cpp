/*
 * Renders a PileSketch into the pile tool's sketch field. The field is cleared and given user
 * units from x -25..25 and y -23.75..26.25, in which every sketch table coordinate is expressed. A
 * light grey ground is filled, then the filled shapes, dimension lines and labels are drawn in
 * that order, so later items cover earlier ones.
 */
#include "pile/pilesketch.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/graphics.h"

namespace {

// A shape is either a circle from its centre and radius or a simple polygon of count points taken
// from xs and ys.
void Outline(const SketchShape &s) {
    if (s.circle)
        IGrCircle(s.cx, s.cy, s.radius);
    else
        IGrPolygonSimple(s.xs, s.ys, s.count);
}

// Filled first, then the same outline in black over it.
void Shape(const SketchShape &s) {
    GraphicsFillStyle(FillSolid);
    IGrColourN(GraphicsRGB(s.red, s.green, s.blue));
    Outline(s);
    GraphicsFillStyle(FillHollow);
    IGrColourN(GraphicsRGB(0, 0, 0));
    Outline(s);
}

// The line is drawn as a relative move from its start, so the end point is x2,y2.
void Line(const SketchLine &l) {
    GraphicsMoveTo(l.x1, l.y1);
    GraphicsLineBy(l.x2 - l.x1, l.y2 - l.y1);
    // Dotted lines get filled 0.2-unit dots at both ends. The fill stays solid afterwards, until
    // the hollow reset at the end of DRAWPILESKETCH.
    if (!l.dots) return;
    GraphicsFillStyle(FillSolid);
    IGrCircle(l.x1, l.y1, 0.2);
    IGrCircle(l.x2, l.y2, 0.2);
}

} // namespace

void DRAWPILESKETCH(const PileSketch &SKETCH) {
    WDialogSelect(IDD_PILETOOL);
    IGrSelect(GraphicsDialogField, IDF_PILESKETCH);
    IGrArea(0.0, 0.0, 1.0, 1.0);
    GraphicsClearArea();
    // The y range is shifted up by 1.25, so the origin sits 23.75/50, or 47.5%, up the field.
    IGrUnits(-25.0, -23.75, 25.0, 26.25);
    GraphicsColourModel(ColourModelRGB);
    GraphicsFillStyle(FillSolid);
    IGrColourN(GraphicsRGB(240, 240, 240));
    // The ground rectangle covers the whole unit area.
    IGrRectangle(-25.0, -23.75, 25.0, 26.25);
    GraphicsLineType(0);
    GraphicsLineWidth(1);
    for (int i = 0; i < SKETCH.shapeCount; ++i)
        Shape(SKETCH.shapes[i]);
    // One colour is set for all lines. Labels are then always drawn in blue.
    IGrColourN(SKETCH.blueLines ? GraphicsRGB(0, 0, 255) : GraphicsRGB(0, 0, 0));
    for (int i = 0; i < SKETCH.lineCount; ++i)
        Line(SKETCH.lines[i]);
    // The toolkit's characters come out larger than the sizes were chosen for.
    WGrTextFont(100, 0, 0.7 * SKETCH.charWidth, 0.7 * SKETCH.charHeight, "Arial");
    GraphicsTextAttribute(3, 3);
    IGrColourN(GraphicsRGB(0, 0, 255));
    for (int i = 0; i < SKETCH.labelCount; ++i) {
        const SketchLabel &t = SKETCH.labels[i];
        GraphicsTextLayout(t.justify, t.angle, 0);
        GraphicsText(t.x, t.y, t.text);
    }
    // Whatever the labels and dots set, the text layout is left at (1, 0, 0) and the fill at
    // hollow.
    GraphicsTextLayout(1, 0.0, 0);
    GraphicsFillStyle(FillHollow);
}
