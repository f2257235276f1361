/*
 * Turns data sets, lines, curves, polygons and a key into primitives recorded through
 * GraphicsRecord, with positions in field fractions clipped to the chart area. Data sets and lines
 * given in chart units are mapped through ChartMap or ChartToField, while polylines and smooth
 * curves take graphics coordinates through GraphicsToField. Each plotted set raises the shared
 * ChartState's drawn count and takes its look from the style of that number. It also appends its
 * line colour, type and width to the key vectors, which ChartDrawKey later reads entry by entry.
 * ChartKeyWidth sizes a key from the same name trimming and text measuring that ChartDrawKey uses.
 */
#include "ui/chart.h"
#include "ui/chartstate.h"
#include "ui/graphics.h"

#include <algorithm>
#include <cmath>

namespace {

// Line and marker appearance of one set; close and symbolMode stay 0 for an unstyled set.
struct SetLook {
    int colour, lineType, width, markerColour, marker, every, close, symbolMode;
    double markerSize;
};

SetLook Look(int set) {
    const ChartState &c = Chart();
    // Set numbers are clamped into the styles table from index 1 on, so with the default two
    // styles every set uses index 1.
    const std::size_t i = std::size_t(std::clamp(set, 1, int(c.styles.size()) - 1));
    const ChartSetStyleData &s = c.styles[i];
    // An unstyled set takes colour, line type and width from the graphics state in force and uses
    // that colour for its markers too; only marker shape, spacing and size come from the style.
    if (!s.styled)
        return {GraphicsCurrentColour(),
                GraphicsCurrentLineType(),
                GraphicsCurrentLineWidth(),
                GraphicsCurrentColour(),
                s.marker,
                s.every,
                0,
                0,
                s.markerSize};
    return {GraphicsResolveColour(s.lineColour),
            s.lineType,
            s.thickness,
            GraphicsResolveColour(s.symbolColour),
            s.marker,
            s.every,
            s.close,
            s.symbolMode,
            s.markerSize};
}

// ChartClipPolyline may split the path where it leaves the chart area; each two-point piece is
// recorded as a Line and longer ones as a Polyline, all with the same look.
void RecordPieces(const std::vector<QPointF> &points, int colour, int lineType, int width) {
    for (std::vector<QPointF> &piece : ChartClipPolyline(points)) {
        Primitive p;
        p.kind = piece.size() == 2 ? PrimKind::Line : PrimKind::Polyline;
        p.points = std::move(piece);
        p.colour = colour;
        p.lineType = lineType;
        p.lineWidth = width;
        GraphicsRecord(std::move(p));
    }
}

// Maps chart-unit coordinates to field fractions using one ChartMapping for the whole set; null
// arrays give no points, and a negative count gives an empty vector.
std::vector<QPointF> FieldPoints(const float *xs, const float *ys, int count) {
    std::vector<QPointF> points;
    points.reserve(std::size_t(std::max(0, count)));
    const ChartMapping map = ChartMap();
    for (int i = 0; xs && ys && i < count; ++i)
        points.push_back(ChartMapPoint(map, xs[i], ys[i]));
    return points;
}

// Coordinates here are in graphics units, not chart units; a pair with an infinite or NaN member
// becomes a NaN point in its place, so the point count stays equal to count.
std::vector<QPointF> GraphicsPoints(const float *xs, const float *ys, int count) {
    std::vector<QPointF> points;
    for (int i = 0; xs && ys && i < count; ++i)
        points.push_back(std::isfinite(xs[i]) && std::isfinite(ys[i])
                             ? GraphicsToField(xs[i], ys[i])
                             : QPointF(NAN, NAN));
    return points;
}

void Markers(const std::vector<QPointF> &points, const SetLook &look) {
    // Widening by 1e-9 keeps points lying exactly on the chart edge from being dropped by
    // contains.
    const QRectF r = ChartRect().adjusted(-1e-9, -1e-9, 1e-9, 1e-9);
    // For example, a markerSize of 2 gives a radius of half a character height.
    const double radius = 0.25 * look.markerSize * ChartCharHeight();
    // Only every look.every-th point gets a marker, starting from the first; points that are not
    // finite or lie outside the chart are skipped but still count toward that spacing.
    for (std::size_t i = 0; i < points.size(); i += std::size_t(look.every)) {
        if (!std::isfinite(points[i].x()) || !std::isfinite(points[i].y()) ||
            !r.contains(points[i]))
            continue;
        Primitive p;
        p.kind = PrimKind::Marker;
        p.points = {points[i]};
        p.colour = look.markerColour;
        p.marker = look.marker;
        p.radiusY = radius;
        GraphicsRecord(std::move(p));
    }
}

// Uniform cubic B-spline with its ends repeated, so it starts and ends at the end points.
std::vector<QPointF> Smooth(const std::vector<QPointF> &points) {
    // Non-finite points are dropped, so the curve runs straight across any gap; with fewer than
    // three points left they are returned unsmoothed.
    std::vector<QPointF> q;
    for (const QPointF &p : points)
        if (std::isfinite(p.x()) && std::isfinite(p.y())) q.push_back(p);
    if (q.size() < 3) return q;
    // Two extra copies at each end pin the curve to the end points: at t = 0 on segment 0 the
    // weights on the three copies sum to (1 + 4 + 1) / 6 = 1.
    q.insert(q.begin(), 2, q.front());
    q.insert(q.end(), 2, q.back());
    std::vector<QPointF> curve;
    const int steps = 12;
    // n points padded to n + 4 give n + 1 segments of 12 samples each, so three points yield 4 ×
    // 12 samples plus the final end point, 49 in all.
    for (std::size_t i = 0; i + 3 < q.size(); ++i) {
        for (int s = 0; s < steps; ++s) {
            const double t = double(s) / steps, t2 = t * t, t3 = t2 * t;
            const double b0 = (1 - t) * (1 - t) * (1 - t) / 6.0;
            const double b1 = (3 * t3 - 6 * t2 + 4) / 6.0;
            const double b2 = (-3 * t3 + 3 * t2 + 3 * t + 1) / 6.0;
            const double b3 = t3 / 6.0;
            curve.push_back(b0 * q[i] + b1 * q[i + 1] + b2 * q[i + 2] + b3 * q[i + 3]);
        }
    }
    // The loop never reaches t = 1 on the last segment, so the end point is added here.
    curve.push_back(q.back());
    return curve;
}

void PlotSet(const float *xs, const float *ys, int count, bool line) {
    ChartState &c = Chart();
    // The drawn count is raised before the lookup, so the first set plotted is set 1.
    const int set = ++c.drawn;
    const SetLook look = Look(set);
    // The key vectors fill in plotting order, which ChartDrawKey relies on to match entry i with
    // the i-th set drawn.
    c.keyColour.push_back(look.colour);
    c.keyType.push_back(look.lineType);
    c.keyWidth.push_back(look.width);
    std::vector<QPointF> points = FieldPoints(xs, ys, count);
    // A closed set repeats its first point at the end so the outline returns to its start; a
    // single point is not closed.
    if (line && look.close && points.size() > 1) {
        std::vector<QPointF> path = points;
        path.push_back(path.front());
        RecordPieces(path, look.colour, look.lineType, look.width);
    } else if (line) {
        RecordPieces(points, look.colour, look.lineType, look.width);
    }
    // Markers are drawn for marker-only plots and for line plots whose style asks for symbols.
    if (!line || look.symbolMode != 0) Markers(points, look);
}

// Only trailing spaces are removed; leading ones and other whitespace stay. The bytes are read as
// UTF-8.
QString KeyName(const std::string &name) {
    std::string_view view(name);
    while (!view.empty() && view.back() == ' ')
        view.remove_suffix(1);
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}

// Width of the widest name in the given font, in the same units KeyFont compares with room times
// the selected width; 0 for no names.
double Widest(const std::vector<QString> &names, const Primitive &font, double fieldHeight) {
    double widest = 0.0;
    for (const QString &name : names)
        widest = std::max(widest, DisplayListTextWidth(font, name, fieldHeight));
    return widest;
}

// One size for every entry of a key: the font in force, smaller where the longest name needs it
// and small enough for the lines to stack in their rows, but never below the legible floor. A
// name longer still loses its middle rather than its size. Whole pixels, a pixel at a time,
// since glyph widths do not scale evenly.
Primitive KeyFont(const std::vector<QString> &names, double room, double row) {
    const QSize size = GraphicsSelectedSize();
    Primitive font = GraphicsTextTemplate();
    // Height of the font in force in pixels of the selected size.
    const double full = font.charHeight * size.height();
    const double line = DisplayListTextLine(font, size.height()).height;
    // This shrinks the font in proportion when a text line is taller than a row: with 20-pixel
    // characters, 25-pixel lines and 20-pixel rows it gives floor(20 × 0.8) = 16.
    const int largest =
        std::max(1, int(std::floor(full * std::min(1.0, row * size.height() / line))));
    // The legible floor is found by letting DisplayListKeepLegible raise a one-pixel font.
    Primitive floor = font;
    floor.charHeight = 1.0 / size.height();
    DisplayListKeepLegible(floor, size.height());
    const int smallest = int(std::lround(floor.charHeight * size.height()));
    // The start never exceeds the font in force or the row limit and never falls below the floor,
    // which wins if it is the larger.
    int pixels = std::max(smallest, std::min(largest, int(std::lround(full))));
    // Stepping down one pixel at a time stops at the first size whose widest name fits room in
    // pixels, or at the floor.
    for (;; --pixels) {
        font.charHeight = double(pixels) / size.height();
        if (pixels <= smallest || Widest(names, font, size.height()) <= room * size.width()) break;
    }
    return font;
}

// The names take the key's width from this fraction of it on.
constexpr double KeyNamesFrom = 0.3;

} // namespace

void ChartPlotData(const float *xs, const float *ys, int count) {
    // Sets are drawn as lines except when the chart kind is 7, when they get markers only.
    PlotSet(xs, ys, count, Chart().kind != 7);
}

void ChartScatter(const float *xs, const float *ys, int count) {
    PlotSet(xs, ys, count, false);
    const ChartState &c = Chart();
    // The same clamped index as in Look, so the colour handed to IGrColourN is that of the style
    // just used.
    const std::size_t set = std::size_t(std::clamp(c.drawn, 1, int(c.styles.size()) - 1));
    if (c.styles[set].styled) IGrColourN(c.styles[set].symbolColour);
}

void ChartPolygon(const float *xs, const float *ys, const int *colours, int count) {
    const std::vector<QPointF> corners = FieldPoints(xs, ys, count);
    Primitive p;
    p.kind = PrimKind::Polygon;
    p.points = ChartClipPolygon(corners);
    // Fewer than three corners left after clipping means nothing is recorded.
    if (p.points.size() < 3) return;
    p.filled = true;
    // When clipping keeps the corner count, each corner takes its own entry of colours; otherwise
    // every corner takes colours[0].
    for (std::size_t i = 0; i < p.points.size(); ++i) {
        // Corners cut by the chart edge take the first corner's colour.
        const int colour = p.points.size() == corners.size() && colours ? colours[i]
                           : colours                                    ? colours[0]
                                                                        : GraphicsCurrentColour();
        // Supplied colours go through GraphicsResolveColour; the current colour is used as it
        // stands.
        p.colours.push_back(colours ? GraphicsResolveColour(colour) : colour);
    }
    // The polygon's own colour is its first corner's.
    p.colour = p.colours[0];
    GraphicsRecord(std::move(p));
}

void ChartLine(double x1, double y1, double x2, double y2) {
    // Ends are given in chart units and clipped like a data set, but drawn in the current graphics
    // style rather than a set's.
    RecordPieces({ChartToField(x1, y1), ChartToField(x2, y2)}, GraphicsCurrentColour(),
                 GraphicsCurrentLineType(), GraphicsCurrentLineWidth());
}

void ChartPolyline(const float *xs, const float *ys, int count) {
    RecordPieces(GraphicsPoints(xs, ys, count), GraphicsCurrentColour(), GraphicsCurrentLineType(),
                 GraphicsCurrentLineWidth());
}

void ChartSmoothCurve(const float *xs, const float *ys, int count) {
    // Unlike ChartPolyline, non-finite points do not break this line, since Smooth drops them
    // before clipping.
    RecordPieces(Smooth(GraphicsPoints(xs, ys, count)), GraphicsCurrentColour(),
                 GraphicsCurrentLineType(), GraphicsCurrentLineWidth());
}

void ChartDrawKey(const std::vector<std::string> &names, std::string_view) {
    const ChartState &c = Chart();
    const QRectF area = GraphicsAreaRect().normalized();
    // The key's edges are fractions of the graphics area: kx1 and kx2 give its left and right, ky2
    // its top and ky1 its bottom, with rows stacked from top by subtracting row.
    const double x1 = area.left() + c.kx1 * area.width(), x2 = area.left() + c.kx2 * area.width();
    const double top = area.top() + c.ky2 * area.height();
    const double bottom = area.top() + c.ky1 * area.height();
    const int n = int(names.size());
    if (n == 0) return;
    // Rows share the key's height evenly but are never taller than 1.6 character heights.
    const double row = std::min((top - bottom) / n, 1.6 * ChartCharHeight());
    std::vector<QString> texts;
    for (const std::string &name : names)
        texts.push_back(KeyName(name));
    // Sample lines run from 3% to 25% of the key width and names start at 30%.
    const double textX = x1 + KeyNamesFrom * (x2 - x1);
    const Primitive font = KeyFont(texts, x2 - textX, row);
    // The key covers the grid lines behind it.
    Primitive blank;
    blank.kind = PrimKind::Rectangle;
    blank.filled = true;
    blank.colour = GraphicsRGB(255, 255, 255);
    double widest = 0.0;
    for (const QString &text : texts)
        widest =
            std::max(widest, DisplayListTextWidth(font, text, GraphicsSelectedSize().height()));
    // The white backing ends at the widest name or at the key's right edge, whichever comes first.
    const double right = std::min(x2, textX + widest / GraphicsSelectedSize().width());
    blank.points = {QPointF(x1 + 0.03 * (x2 - x1), top), QPointF(right, top - n * row)};
    GraphicsRecord(std::move(blank));
    for (int i = 0; i < n; ++i) {
        const double y = top - (i + 0.5) * row;
        // Entries beyond the sets drawn so far show the style that set number would get.
        const SetLook look =
            i < int(c.keyColour.size())
                ? SetLook{c.keyColour[i], c.keyType[i], c.keyWidth[i], 0, 0, 1, 0, 0, 1.0}
                : Look(i + 1);
        Primitive line;
        line.kind = PrimKind::Line;
        line.points = {QPointF(x1 + 0.03 * (x2 - x1), y), QPointF(x1 + 0.25 * (x2 - x1), y)};
        line.colour = look.colour;
        line.lineType = look.lineType;
        line.lineWidth = look.width;
        GraphicsRecord(std::move(line));
        if (texts[std::size_t(i)].isEmpty()) continue;
        Primitive text = font;
        text.points = {QPointF(textX, y)};
        text.text = texts[std::size_t(i)];
        // Each name is fitted to the pixel width between textX and x2 at the shared key size.
        DisplayListFitText(text, (x2 - textX) * GraphicsSelectedSize().width(), text.charHeight,
                           GraphicsSelectedSize().height());
        text.justify = 0;
        text.angle = 0.0;
        text.base = TextBase::Centre;
        GraphicsRecord(std::move(text));
    }
}

// Fraction of the graphics area's width a key needs for the widest name at the font in force to
// fit its 70% share: a 139-pixel name in a 1000-pixel-wide view gives (139 + 1) / 1000 = 0.14,
// over 0.7 is 0.2, and over an area 0.8 wide is 0.25. An empty area gives 0.
double ChartKeyWidth(const std::vector<std::string> &names) {
    const QSize size = GraphicsSelectedSize();
    const Primitive font = GraphicsTextTemplate();
    std::vector<QString> texts;
    for (const std::string &name : names)
        texts.push_back(KeyName(name));
    // One pixel of slack is added, and a zero width counts as 1.
    const double widest = (Widest(texts, font, size.height()) + 1.0) / std::max(1, size.width());
    const double area = GraphicsAreaRect().normalized().width();
    return area > 0.0 ? widest / (1.0 - KeyNamesFrom) / area : 0.0;
}
