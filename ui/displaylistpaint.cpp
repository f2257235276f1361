/*
 * Paints a display list, whose points are fractions of a field with y running upward, onto a Qt
 * painter, and measures and adjusts text primitives against that field. DisplayListPaint clips to
 * a target rectangle, builds a Mapper from it and sends each primitive to one paint helper chosen
 * by its kind. DisplayListPaintArea and DisplayListRender enlarge the target so that a chosen part
 * of the field fills a device rectangle or an image. Pen widths grow with the device's logical DPI
 * over 96, never below 1. The text helpers share TextOrigin, so a measured text box matches where
 * the text is painted.
 */
#include "ui/displaylist.h"
#include "ui/internal.h"

#include <QPaintDevice>
#include <QPolygonF>
#include <QTransform>
#include <cmath>

namespace {

// Maps a field fraction into the target rectangle t and flips y, so 0 is t's bottom and 1 its top;
// with t = (10, 20, 200, 100), (0.5, 0.25) goes to (110, 95).
struct Mapper {
    QRectF t;
    QPointF operator()(const QPointF &f) const {
        return QPointF(t.left() + f.x() * t.width(), t.bottom() - f.y() * t.height());
    }
};

// Width is lineWidth times the DPI scale; line types 1 to 4 get a dash pattern, while 0 and any
// type out of range stay solid.
QPen MakePen(const Primitive &p, double scale) {
    QPen pen(UiColour(p.colour));
    pen.setWidthF(p.lineWidth * scale);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    static const QList<qreal> patterns[] = {{}, {1, 3}, {6, 4}, {8, 3, 1, 3}, {8, 3, 1, 3, 1, 3}};
    if (p.lineType > 0 && p.lineType < 5) {
        // Qt reads dash lengths in pen widths, so each entry is multiplied by scale over the
        // width: at scale 1 and width 2, {6, 4} becomes {3, 2}, which is still 6 and 4 pixels.
        QList<qreal> pattern = patterns[p.lineType];
        // Patterns are in pixels of a one-pixel line whatever the width.
        for (qreal &d : pattern)
            d *= scale / pen.widthF();
        pen.setDashPattern(pattern);
    }
    return pen;
}

// Straight lines along a pixel row or column stay sharp without smoothing.
void PaintLine(QPainter &painter, const Primitive &p, const Mapper &map, double scale) {
    QPointF a = map(p.points[0]), b = map(p.points[1]);
    QPen pen = MakePen(p, scale);
    // Horizontal or vertical to within a millionth of a pixel.
    const bool straight = std::abs(a.x() - b.x()) < 1e-6 || std::abs(a.y() - b.y()) < 1e-6;
    painter.setRenderHint(QPainter::Antialiasing, !straight);
    // An odd-width line on a whole coordinate straddles two pixel rows; moving both ends to a
    // pixel centre fills one row instead: y = 40.7 becomes 40.5.
    if (straight && int(std::lround(pen.widthF())) % 2 == 1) {
        const QPointF snap(0.5, 0.5);
        a = QPointF(std::floor(a.x()), std::floor(a.y())) + snap;
        b = QPointF(std::floor(b.x()), std::floor(b.y())) + snap;
    }
    painter.setPen(pen);
    painter.drawLine(a, b);
}

// Filled shapes use no pen and take the first entry of colours when there is one, else colour;
// rectangles alone are drawn without antialiasing.
void PaintShape(QPainter &painter, const Primitive &p, const Mapper &map, double scale) {
    painter.setRenderHint(QPainter::Antialiasing, p.kind != PrimKind::Rectangle);
    if (p.filled) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(UiColour(p.colours.empty() ? p.colour : p.colours[0]));
    } else {
        painter.setPen(MakePen(p, scale));
        painter.setBrush(Qt::NoBrush);
    }
    if (p.kind == PrimKind::Rectangle || p.kind == PrimKind::Clear) {
        // The two corners may come in either order, and the y flip swaps top and bottom, so the
        // rectangle is normalized to a positive size.
        QRectF r = QRectF(map(p.points[0]), map(p.points[1])).normalized();
        if (p.filled)
            painter.fillRect(r, painter.brush());
        else
            painter.drawRect(r);
        return;
    }
    if (p.kind == PrimKind::Circle) {
        // Each radius is a fraction of its own axis, so it scales with the target's width or
        // height.
        const double rx = p.radiusX * map.t.width(), ry = p.radiusY * map.t.height();
        painter.drawEllipse(map(p.points[0]), rx, ry);
        return;
    }
    // Any remaining kind is a polygon through all mapped points, closed by drawPolygon.
    QPolygonF polygon;
    polygon.reserve(qsizetype(p.points.size()));
    for (const QPointF &f : p.points)
        polygon << map(f);
    painter.drawPolygon(polygon);
}

void PaintPolyline(QPainter &painter, const Primitive &p, const Mapper &map, double scale) {
    QPolygonF line;
    line.reserve(qsizetype(p.points.size()));
    for (const QPointF &f : p.points)
        line << map(f);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(MakePen(p, scale));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
}

// Radius is radiusY in target heights, at least 1.5 pixels: 0.001 on a 500-pixel target gives 0.5,
// which is raised to 1.5.
void PaintMarker(QPainter &painter, const Primitive &p, const Mapper &map) {
    const double r = std::max(1.5, p.radiusY * map.t.height());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(UiColour(p.colour));
    painter.drawEllipse(map(p.points[0]), r, r);
}

// Where the text starts and its baseline, from its point, before it is turned.
QPointF TextOrigin(const Primitive &p, double width, const TextLine &line) {
    // Justify 0, 1 and 2 move the start left by none, half or all of the width, so a 120-pixel
    // text with justify 1 starts at -60; y is the baseline's offset in Qt's downward y, and Centre
    // puts the middle of ascent plus descent on the point.
    const double x = -width * p.justify / 2.0;
    if (p.base == TextBase::Bottom) return QPointF(x, -line.descent);
    if (p.base == TextBase::Centre) return QPointF(x, (line.ascent - line.descent) / 2.0);
    if (p.base == TextBase::Top) return QPointF(x, line.ascent);
    return QPointF(x, 0.0);
}

// Glyph widths do not scale evenly with the font's size: a text painted at another size than the
// field it was laid out on (a printout) is stretched to the share of the width it had there, so
// that gaps measured on the field hold.
double Stretch(const Primitive &p, double width, double height, double laidOut) {
    // Only a known laid-out height that differs from the painted one gives a stretch; otherwise it
    // is 1.
    if (!(laidOut > 0.0) || std::abs(height / laidOut - 1.0) < 1e-6) return 1.0;
    const double laid = DisplayListTextWidth(p, p.text, laidOut);
    // Laid-out width scaled by the height ratio, over the width now: laid 100 at 500, painted at
    // 1000 with width 190, gives 200/190, about 1.05.
    return width > 0.0 && laid > 0.0 ? laid * height / laidOut / width : 1.0;
}

// Width and line are measured on the painter's own device, so the metrics are those of the screen
// or printer in use.
void PaintText(QPainter &painter, const Primitive &p, const Mapper &map, double laidOut) {
    const double height = map.t.height();
    const double width = DisplayListTextWidth(p, p.text, height, painter.device());
    const QPointF origin = TextOrigin(p, width, DisplayListTextLine(p, height, painter.device()));
    const double stretch = Stretch(p, width, height, laidOut);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(DisplayListFont(p, height));
    painter.setPen(UiColour(p.colour));
    // Translate, then rotate, then scale, so the stretch runs along the turned text's own
    // direction; save and restore keep these transforms from reaching the next primitive.
    painter.translate(map(p.points[0]));
    painter.rotate(-p.angle);
    painter.scale(stretch, 1.0);
    painter.drawText(origin, p.text);
    painter.restore();
}

} // namespace

int DisplayListFontPixels(const Primitive &p, double fieldHeight) {
    // 0.03 of a 500-pixel field gives 15 pixels; anything that rounds below 1 gives 1.
    return std::max(1, int(std::lround(p.charHeight * fieldHeight)));
}

QFont DisplayListFont(const Primitive &p, double fieldHeight) {
    // An empty face falls back to a generic sans-serif family; style bit 1 makes the font bold and
    // bit 2 italic, so style 3 is both.
    QFont font(p.face.isEmpty() ? QStringLiteral("Sans Serif") : p.face);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(DisplayListFontPixels(p, fieldHeight));
    font.setBold(p.style & 1);
    font.setItalic(p.style & 2);
    return font;
}

// The box in field pixels with y downward: ascent above the baseline and descent below it, moved
// to the text's point and turned as PaintText turns it; mapRect gives the upright rectangle around
// the turned box.
QRectF DisplayListTextBox(const Primitive &p, QSizeF field) {
    const TextLine line = DisplayListTextLine(p, field.height());
    const double width = DisplayListTextWidth(p, p.text, field.height());
    const QPointF origin = TextOrigin(p, width, line);
    const QRectF box(origin.x(), origin.y() - line.ascent, width, line.ascent + line.descent);
    const QPointF at(p.points[0].x() * field.width(), (1.0 - p.points[0].y()) * field.height());
    return QTransform().translate(at.x(), at.y()).rotate(-p.angle).mapRect(box);
}

void DisplayListKeepLegible(Primitive &p, double fieldHeight) {
    // A font of ten pixels or more always gives a line of nine.
    if (p.kind != PrimKind::Text || !(fieldHeight > 0.0) || p.charHeight * fieldHeight >= 10.0)
        return;
    // Raises the font a pixel at a time from its current size until the line reaches
    // LegibleLineHeight.
    for (int pixels = DisplayListFontPixels(p, fieldHeight); pixels < 10; ++pixels) {
        p.charHeight = pixels / fieldHeight;
        if (DisplayListTextLine(p, fieldHeight).height >= LegibleLineHeight) return;
    }
    // No size under ten pixels gave a legible line, so ten is used.
    p.charHeight = 10.0 / fieldHeight;
}

void DisplayListKeepInField(Primitive &p, QSizeF field) {
    if (p.points.empty() || field.isEmpty()) return;
    const QRectF box = DisplayListTextBox(p, field);
    auto shift = [](double low, double high, double edge) {
        // A box larger than the field, or one starting before 0, is moved to start at 0; one past
        // the far edge is moved back by the overhang, so a box at 380 to 430 in a 400-wide field
        // moves by -30.
        if (high - low > edge || low < 0.0) return -low;
        return high > edge ? edge - high : 0.0;
    };
    const double dx = shift(box.left(), box.right(), field.width());
    const double dy = shift(box.top(), box.bottom(), field.height());
    // The shift is in pixels with y downward, so y is negated to move the point in upward field
    // fractions.
    p.points[0] += QPointF(dx / field.width(), -dy / field.height());
}

void DisplayListFitText(Primitive &p, double room, double least, double fieldHeight) {
    if (!(room > 0.0)) return;
    const double width = DisplayListTextWidth(p, p.text, fieldHeight);
    if (width <= room) return;
    // Whole pixels, rounded down, so that the size chosen is not rounded up past the room.
    const double pixels = std::floor(p.charHeight * fieldHeight * room / width);
    // The lower bound is the smaller of least and the current size, so a text already smaller than
    // least keeps its size.
    p.charHeight = std::max(std::min(least, p.charHeight), pixels / fieldHeight);
    DisplayListKeepLegible(p, fieldHeight);
    if (DisplayListTextWidth(p, p.text, fieldHeight) <= room) return;
    // The least size or the legibility raise can leave it too wide, so it is shortened in the
    // middle, each candidate measured in the same font.
    p.text = UiShortenMiddle(p.text, room, [&p, fieldHeight](const QString &shown) {
        return DisplayListTextWidth(p, shown, fieldHeight);
    });
}

DisplayList *DisplayListNew() {
    return new DisplayList;
}

// Frees a list made by DisplayListNew.
void DisplayListDelete(DisplayList *list) {
    delete list;
}

void DisplayListPaint(QPainter &painter, const DisplayList &list, const QRectF &target) {
    const QPaintDevice *device = painter.device();
    // 192 DPI doubles line widths, and 72 DPI or no device keeps 1.
    const double scale = device ? std::max(1.0, device->logicalDpiY() / 96.0) : 1.0;
    const Mapper map{target};
    painter.save();
    // IntersectClip keeps any clip that the caller has already set.
    painter.setClipRect(target, Qt::IntersectClip);
    for (const Primitive &p : list.items) {
        switch (p.kind) {
        case PrimKind::Line:
            PaintLine(painter, p, map, scale);
            break;
        case PrimKind::Polyline:
            PaintPolyline(painter, p, map, scale);
            break;
        case PrimKind::Marker:
            PaintMarker(painter, p, map);
            break;
        case PrimKind::Text:
            // Text gets the list's recorded field height as the height it was laid out on.
            PaintText(painter, p, map, list.size.height());
            break;
        default:
            PaintShape(painter, p, map, scale);
        }
    }
    painter.restore();
}

void DisplayListPaintArea(QPainter &painter, const DisplayList &list, const QRectF &device,
                          const QRectF &area) {
    const QRectF a = area.normalized();
    if (a.width() <= 0.0 || a.height() <= 0.0) return;
    // Upper-right quarter (0.5, 0.5)-(1, 1) in an 800 by 600 device gives a 1600 by 1200 field
    // with its left edge at -800 and its top at 0, since the area's bottom is its top in upward
    // fractions.
    const double fieldW = device.width() / a.width(), fieldH = device.height() / a.height();
    const QRectF target(device.left() - a.left() * fieldW,
                        device.top() - (1.0 - a.bottom()) * fieldH, fieldW, fieldH);
    painter.save();
    // Keeps the rest of the enlarged field from painting outside the device rectangle.
    painter.setClipRect(device);
    DisplayListPaint(painter, list, target);
    painter.restore();
}

QImage DisplayListRender(const DisplayList &list, QSize size, const QRectF &area) {
    // White RGB32 image with the given area of the field filling the whole image.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DisplayListPaintArea(painter, list, QRectF(QPointF(0, 0), QSizeF(size)), area);
    return image;
}
