/*
 * Holds the graphics state that the drawing calls share (the target list, area, units, colour,
 * line and text style and pen) and turns each call into a Primitive in field fractions. The
 * primitive is recorded into the selected list and into any open hardcopy capture. Coordinates go
 * from units to the area, and from the area to the field, with y upward throughout. IGrSelect
 * binds a dialog's graphics field and stores its size in the list, while GraphicsSelectList binds
 * a bare list. IGrArea resets the units, so the area is set before the units.
 */
#include "ui/graphics.h"
#include "ui/displaylist.h"
#include "ui/internal.h"

#include <array>
#include <cmath>
#include <map>

namespace {

struct GraphicsState {
    DisplayList *list = nullptr;
    int dialog = 0, field = 0; // set when the list came from IGrSelect
    // Area corners as fractions of the field, clamped to 0 to 1 by IGrArea.
    double ax1 = 0.0, ay1 = 0.0, ax2 = 1.0, ay2 = 1.0;
    // The user units mapped onto the area's corners.
    double ux1 = 0.0, uy1 = 0.0, ux2 = 1.0, uy2 = 1.0;
    int model = ColourModelRGB;
    int colour = 0;
    int fill = FillHollow;
    int lineType = 0;
    int lineWidth = 1;
    int family = 100, style = 0;
    QString face;
    double charWidth = 0.01, charHeight = 0.03; // fractions of the area
    std::map<int, int> attributes;
    int justify = 0, vertical = 0;
    double angle = 0.0;
    // Pen position in units for GraphicsLineBy.
    double penX = 0.0, penY = 0.0;
};

GraphicsState state;

int Pack(int r, int g, int b) {
    // Red is the low byte: (1, 2, 3) packs to 197121.
    return r + 256 * g + 65536 * b;
}

// Palette of colour model 8: 0 black, 1 to 15 the basic colours, 16 to 31 a ramp of reds
// ending in pure red (31), 144 to 159 blues from (0,0,219) darkening by 20 (145 is
// (0,0,199)), 192 to 223 greys darkening from white to black (208 is (60,60,60)), 255 white;
// every other index a grey of its own value.
std::array<int, 256> MakePalette() {
    std::array<int, 256> p{};
    for (int i = 0; i < 256; ++i)
        p[i] = Pack(i, i, i);
    const int basic[16][3] = {{0, 0, 0},     {255, 0, 0},     {0, 255, 0},     {0, 0, 255},
                              {255, 255, 0}, {0, 255, 255},   {255, 0, 255},   {128, 0, 0},
                              {0, 128, 0},   {0, 0, 128},     {128, 128, 0},   {0, 128, 128},
                              {128, 0, 128}, {128, 128, 128}, {192, 192, 192}, {255, 255, 255}};
    for (int i = 0; i < 16; ++i)
        p[i] = Pack(basic[i][0], basic[i][1], basic[i][2]);
    for (int k = 0; k < 16; ++k)
        p[16 + k] = Pack(135 + 8 * k, 0, 0);
    for (int k = 0; k < 16; ++k)
        p[144 + k] = Pack(0, 0, std::max(0, 219 - 20 * k));
    for (int k = 0; k < 32; ++k) {
        // Integer division: k = 8 gives 255 - 97 = 158, and from k = 17 on the grey is clamped to
        // 0.
        const int grey = std::max(0, 255 - 195 * k / 16);
        p[192 + k] = Pack(grey, grey, grey);
    }
    p[255] = Pack(255, 255, 255);
    return p;
}

bool WholeField() {
    const double e = 1e-9;
    // True when the area covers the field to within 1e-9.
    return state.ax1 <= e && state.ay1 <= e && state.ax2 >= 1.0 - e && state.ay2 >= 1.0 - e;
}

void Changed() {
    // Only lists bound through IGrSelect have a dialog to tell.
    if (state.dialog != 0) UiGraphicsChanged(state.dialog, state.field);
}

// Current colour, line type and width; filled unless the fill style is hollow.
Primitive Styled(PrimKind kind) {
    Primitive p;
    p.kind = kind;
    p.colour = state.colour;
    p.lineType = state.lineType;
    p.lineWidth = state.lineWidth;
    p.filled = state.fill != FillHollow;
    return p;
}

} // namespace

void GraphicsSelectList(DisplayList *list) {
    state.list = list;
    state.dialog = 0;
    state.field = 0;
}

DisplayList *GraphicsSelectedList() {
    return state.list;
}

void GraphicsForgetList(const DisplayList *list) {
    // Only the selected list clears the selection.
    if (state.list == list) GraphicsSelectList(nullptr);
}

void GraphicsRecord(Primitive &&primitive) {
    // Text is sized and moved against the selected field before recording, so the capture and the
    // list receive the same primitive.
    if (primitive.kind == PrimKind::Text) {
        DisplayListKeepLegible(primitive, GraphicsSelectedSize().height());
        DisplayListKeepInField(primitive, GraphicsSelectedSize());
    }
    // The capture gets a copy before the primitive is moved into the list.
    if (DisplayList *capture = HardcopyCapture()) capture->items.push_back(primitive);
    if (!state.list) return;
    state.list->items.push_back(std::move(primitive));
    Changed();
}

QSize GraphicsSelectedSize() {
    // The live widget size, else the list's recorded size, else 1366 by 768.
    if (QWidget *widget = state.dialog ? UiGraphicsWidget(state.dialog, state.field) : nullptr)
        return widget->size();
    return state.list ? state.list->size : QSize(1366, 768);
}

QRectF GraphicsAreaRect() {
    return QRectF(QPointF(state.ax1, state.ay1), QPointF(state.ax2, state.ay2));
}

QPointF GraphicsToField(double x, double y) {
    // Units 0 to 100 on an area from 0.2 to 0.6 put x = 25 at 0.3; equal unit bounds put every
    // point at the area's middle.
    const double sx = state.ux2 != state.ux1 ? (x - state.ux1) / (state.ux2 - state.ux1) : 0.5;
    const double sy = state.uy2 != state.uy1 ? (y - state.uy1) / (state.uy2 - state.uy1) : 0.5;
    return QPointF(state.ax1 + sx * (state.ax2 - state.ax1),
                   state.ay1 + sy * (state.ay2 - state.ay1));
}

QPointF GraphicsFromField(const QPointF &f) {
    const double aw = state.ax2 - state.ax1, ah = state.ay2 - state.ay1;
    // A zero-width area gives the lower unit bound.
    const double sx = aw != 0.0 ? (f.x() - state.ax1) / aw : 0.0;
    const double sy = ah != 0.0 ? (f.y() - state.ay1) / ah : 0.0;
    return QPointF(state.ux1 + sx * (state.ux2 - state.ux1),
                   state.uy1 + sy * (state.uy2 - state.uy1));
}

int GraphicsResolveColour(int colour) {
    static const std::array<int, 256> palette = MakePalette();
    // The palette model clamps the index to 0 to 255; others take the low 24 bits as a packed
    // colour.
    if (state.model == ColourModelPalette) return palette[std::clamp(colour, 0, 255)];
    return colour & 0xFFFFFF;
}

int GraphicsCurrentColour() {
    return state.colour;
}
int GraphicsCurrentLineType() {
    return state.lineType;
}
int GraphicsCurrentLineWidth() {
    return state.lineWidth;
}

Primitive GraphicsTextTemplate() {
    Primitive p = Styled(PrimKind::Text);
    p.family = state.family;
    p.style = state.style;
    p.face = state.face;
    // Sizes are kept as fractions of the area and become fractions of the field here: 0.03 on an
    // area 0.5 high gives 0.015.
    p.charWidth = state.charWidth * (state.ax2 - state.ax1);
    p.charHeight = state.charHeight * (state.ay2 - state.ay1);
    p.angle = state.angle;
    p.justify = state.justify;
    // Vertical 1 is Centre, 2 is Top and anything else Baseline.
    p.base = state.vertical == 1   ? TextBase::Centre
             : state.vertical == 2 ? TextBase::Top
                                   : TextBase::Baseline;
    // Everything measured and laid out with the font takes the size it will be drawn in.
    DisplayListKeepLegible(p, GraphicsSelectedSize().height());
    return p;
}

void IGrSelect(int kind, int fieldId) {
    // Other kinds are ignored; a dialog with no list leaves state.dialog at 0.
    if (kind != GraphicsDialogField) return;
    const int dialog = UiCurrentDialog();
    state.list = UiGraphicsList(dialog, fieldId);
    state.dialog = state.list ? dialog : 0;
    state.field = fieldId;
    // The list remembers the field's size for output and for shapes that must look square.
    if (QWidget *widget = state.list ? UiGraphicsWidget(dialog, fieldId) : nullptr)
        if (widget->width() > 0 && widget->height() > 0) state.list->size = widget->size();
}

void IGrArea(double x1, double y1, double x2, double y2) {
    state.ax1 = std::clamp(x1, 0.0, 1.0);
    state.ay1 = std::clamp(y1, 0.0, 1.0);
    state.ax2 = std::clamp(x2, 0.0, 1.0);
    state.ay2 = std::clamp(y2, 0.0, 1.0);
    // Units go back to 0 to 1, so any other units must be set after the area.
    IGrUnits(0.0, 0.0, 1.0, 1.0);
}

void IGrUnits(double x1, double y1, double x2, double y2) {
    state.ux1 = x1;
    state.uy1 = y1;
    state.ux2 = x2;
    state.uy2 = y2;
}

void GraphicsClearArea() {
    // A whole-field clear empties both the list and the capture; a partial one records a filled
    // white Clear over the area.
    if (WholeField()) {
        if (DisplayList *capture = HardcopyCapture()) capture->items.clear();
        if (state.list) state.list->items.clear();
        Changed();
        return;
    }
    Primitive p;
    p.kind = PrimKind::Clear;
    p.points = {QPointF(state.ax1, state.ay1), QPointF(state.ax2, state.ay2)};
    p.colour = Pack(255, 255, 255);
    p.filled = true;
    GraphicsRecord(std::move(p));
}

void GraphicsColourModel(int model) {
    state.model = model;
}

void IGrColourN(int colour) {
    // Resolved when it is set, so a later model change does not alter it.
    state.colour = GraphicsResolveColour(colour);
}

int GraphicsRGB(int red, int green, int blue) {
    return Pack(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
}

// Only the style is kept.
void GraphicsFillStyle(int style, int, int) {
    state.fill = style;
}

void GraphicsLineType(int type) {
    state.lineType = type;
}

void GraphicsLineWidth(int width) {
    state.lineWidth = std::max(1, width);
}

void WGrTextFont(int family, int style, double width, double height, std::string_view face) {
    state.family = family;
    state.style = style;
    // The face is trimmed; sizes that are not finite and positive keep the ones already in force.
    state.face = QString::fromUtf8(face.data(), qsizetype(face.size())).trimmed();
    WGrTextFont(width, height);
}

void WGrTextFont(double width, double height) {
    if (std::isfinite(width) && width > 0.0) state.charWidth = width;
    if (std::isfinite(height) && height > 0.0) state.charHeight = height;
}

void GraphicsTextAttribute(int item, int value) {
    state.attributes[item] = value;
}

int GraphicsInfo(int code) {
    // Only attribute 3 is reported back; others are stored.
    if (code != InfoTextAttribute3) return 0;
    auto it = state.attributes.find(3);
    return it == state.attributes.end() ? 0 : it->second;
}

void GraphicsTextLayout(std::optional<int> justify, std::optional<double> angle,
                        std::optional<int> vertical) {
    // An absent argument keeps its setting; justify and vertical are clamped to 0 to 2.
    if (justify) state.justify = std::clamp(*justify, 0, 2);
    if (angle && std::isfinite(*angle)) state.angle = *angle;
    if (vertical) state.vertical = std::clamp(*vertical, 0, 2);
}

namespace {

// The next text at (x, y) in the font in force; false where the point has no place on the field.
bool TextAt(Primitive &p, double x, double y, std::string_view text) {
    p = GraphicsTextTemplate();
    p.points = {GraphicsToField(x, y)};
    p.text = QString::fromUtf8(text.data(), qsizetype(text.size()));
    // Units with equal bounds or huge values can give a non-finite point.
    return std::isfinite(p.points[0].x()) && std::isfinite(p.points[0].y());
}

// The height of a line in the font in force, in pixels.
double LineHeight(QSize size) {
    const TextLine line = DisplayListTextLine(GraphicsTextTemplate(), size.height());
    return line.ascent + line.descent;
}

} // namespace

void GraphicsText(double x, double y, std::string_view text) {
    Primitive p;
    // Empty text records nothing.
    if (!TextAt(p, x, y, text) || p.text.isEmpty()) return;
    GraphicsRecord(std::move(p));
}

void GraphicsTextFitted(double x, double y, std::string_view text, double room, double least) {
    Primitive p;
    if (!TextAt(p, x, y, text) || p.text.isEmpty()) return;
    const QSize size = GraphicsSelectedSize();
    const double units = state.ux2 - state.ux1;
    const double pixels =
        units != 0.0 ? std::abs(room / units * (state.ax2 - state.ax1)) * size.width() : 0.0;
    // least is taken as a share of the current font height.
    DisplayListFitText(p, pixels, least * p.charHeight, size.height());
    GraphicsRecord(std::move(p));
}

void GraphicsTextGround(double x, double y, std::string_view text) {
    Primitive p;
    const QSizeF size = GraphicsSelectedSize();
    // Only the ground is recorded, one pixel wider on each side than the text's box, in the
    // current colour, with y flipped back to upward fractions.
    if (!TextAt(p, x, y, text) || size.isEmpty()) return;
    DisplayListKeepInField(p, size);
    const QRectF box = DisplayListTextBox(p, size).adjusted(-1.0, -1.0, 1.0, 1.0);
    Primitive ground = Styled(PrimKind::Rectangle);
    ground.filled = true;
    ground.points = {QPointF(box.left() / size.width(), 1.0 - box.top() / size.height()),
                     QPointF(box.right() / size.width(), 1.0 - box.bottom() / size.height())};
    GraphicsRecord(std::move(ground));
}

double GraphicsTextWidth(std::string_view text) {
    const QSize size = GraphicsSelectedSize();
    const QString qtext = QString::fromUtf8(text.data(), qsizetype(text.size()));
    const double width = DisplayListTextWidth(GraphicsTextTemplate(), qtext, size.height());
    // Pixels to a field fraction, then to units: 80 pixels on an 800-wide field with area 0.5 and
    // units 0 to 100 give 20.
    const double field = width / std::max(1, size.width());
    const double area = state.ax2 - state.ax1;
    return area != 0.0 ? field / area * (state.ux2 - state.ux1) : 0.0;
}

double GraphicsTextHeight() {
    const QSize size = GraphicsSelectedSize();
    const double field = LineHeight(size) / std::max(1, size.height());
    const double area = state.ay2 - state.ay1;
    // The y span is taken unsigned, while the widths keep the sign of the x span.
    return area != 0.0 ? field / area * std::abs(state.uy2 - state.uy1) : 0.0;
}

double GraphicsTextHeightAcross() {
    const QSize size = GraphicsSelectedSize();
    // Line height measured along x.
    const double field = LineHeight(size) / std::max(1, size.width());
    const double area = state.ax2 - state.ax1;
    return area != 0.0 ? field / area * (state.ux2 - state.ux1) : 0.0;
}

void GraphicsMoveTo(double x, double y) {
    state.penX = x;
    state.penY = y;
}

void GraphicsLineBy(double dx, double dy) {
    Primitive p = Styled(PrimKind::Line);
    p.filled = false;
    // Both ends are mapped, and the pen moves in units.
    p.points = {GraphicsToField(state.penX, state.penY),
                GraphicsToField(state.penX + dx, state.penY + dy)};
    state.penX += dx;
    state.penY += dy;
    GraphicsRecord(std::move(p));
}

void IGrRectangle(double x1, double y1, double x2, double y2) {
    Primitive p = Styled(PrimKind::Rectangle);
    p.points = {GraphicsToField(x1, y1), GraphicsToField(x2, y2)};
    GraphicsRecord(std::move(p));
}

void IGrCircle(double x, double y, double radius) {
    Primitive p = Styled(PrimKind::Circle);
    const QPointF centre = GraphicsToField(x, y);
    p.points = {centre};
    // Each radius is measured along its own axis, so unequal unit spans give different fractions.
    p.radiusX = std::abs(GraphicsToField(x + radius, y).x() - centre.x());
    p.radiusY = std::abs(GraphicsToField(x, y + radius).y() - centre.y());
    GraphicsRecord(std::move(p));
}

void IGrPolygonSimple(const float *xs, const float *ys, int count) {
    // Fewer than three points draw nothing; xs and ys must each hold count values.
    if (count < 3) return;
    Primitive p = Styled(PrimKind::Polygon);
    for (int i = 0; i < count; ++i) {
        p.points.push_back(GraphicsToField(xs[i], ys[i]));
        p.colours.push_back(state.colour);
    }
    GraphicsRecord(std::move(p));
}

void UiResetGraphics() {
    state = GraphicsState();
}
