/*
 * Holds the one chart state that every chart call shares, and maps chart units onto fractions of
 * the selected field. A point goes from units to a fraction of each axis range (ChartFraction),
 * then into the chart area inside the graphics area (ChartRect), combined in ChartMapPoint.
 * Degenerate, reversed and non-positive logarithmic ranges are made drawable in ChartRange.
 * Polylines and polygons are clipped to the chart area before drawing. The setters only record
 * options for the axis and data drawing code; ChartNewGraph resets them but keeps the units, while
 * UiResetCharts clears everything.
 */
#include "ui/chart.h"
#include "ui/chartstate.h"
#include "ui/internal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// The single chart state; Chart() returns a reference to it and every setter writes into it.
ChartState state;
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Set numbers below 1 are treated as 1, and the vector grows so that index set exists; for example
// set 3 on a vector of size 2 resizes it to 4. A later call that grows the vector invalidates a
// reference returned earlier.
ChartSetStyleData &Style(int set) {
    set = std::max(1, set);
    if (int(state.styles.size()) <= set) state.styles.resize(std::size_t(set) + 1);
    return state.styles[std::size_t(set)];
}

// A case-insensitive prefix test, so word must be given in capitals; "Log" and "logarithmic" both
// match "LOG".
bool Upper(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(text[i])) != word[i]) return false;
    return true;
}

// A null pointer or a count of 0 gives an empty vector, which the axis drawing takes as "choose
// the ticks automatically".
std::vector<double> Ticks(const float *values, int count) {
    std::vector<double> ticks;
    for (int i = 0; values && i < count; ++i)
        ticks.push_back(values[i]);
    return ticks;
}

// Liang-Barsky: clips segment a-b to r; false when nothing is left.
bool ClipSegment(const QRectF &r, QPointF &a, QPointF &b) {
    // t0 and t1 are the kept part of the segment as parameters from a (0) to b (1); p and q hold
    // the left, right, top and bottom edge tests.
    double t0 = 0.0, t1 = 1.0;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to an edge is dropped whole when it lies outside that edge, and that
        // edge is otherwise ignored.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p means the segment enters through this edge, which raises t0; a positive p
        // means it leaves, which lowers t1.
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    // An end the frame does not cut stays as it is, to the bit.
    const QPointF start = a;
    // Both ends are computed from the saved start because a is overwritten first. For a=(-1,0.5),
    // b=(1,0.5) in the unit square, t0 becomes 0.5, so a moves to (0,0.5) and b is kept unchanged.
    if (t0 > 0.0) a = start + t0 * QPointF(dx, dy);
    if (t1 < 1.0) b = start + t1 * QPointF(dx, dy);
    return true;
}

bool Finite(const QPointF &p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// False for a point that is not a number.
bool Inside(const QRectF &r, const QPointF &p) {
    return p.x() >= r.left() && p.x() <= r.right() && p.y() >= r.top() && p.y() <= r.bottom();
}

} // namespace

ChartState &Chart() {
    return state;
}

QRectF ChartRect() {
    const QRectF a = GraphicsAreaRect();
    // The ax and ay values are fractions of the graphics area; normalized() keeps the width and
    // height positive when the corners are given in reverse.
    const QPointF p1(a.left() + state.ax1 * a.width(), a.top() + state.ay1 * a.height());
    const QPointF p2(a.left() + state.ax2 * a.width(), a.top() + state.ay2 * a.height());
    return QRectF(p1, p2).normalized();
}

ChartAxisRange ChartRange(double from, double to, bool log) {
    // Non-finite ends give a default range of 0..1, or 1..10 on a log axis.
    if (!std::isfinite(from) || !std::isfinite(to)) return {log ? 1.0 : 0.0, log ? 10.0 : 1.0, log};
    const bool reversed = from > to;
    double lo = std::min(from, to), hi = std::max(from, to);
    if (log) {
        if (hi <= 0.0) {
            lo = 1.0;
            hi = 10.0;
        } else if (lo <= 0.0) {
            lo = hi / 1000.0;
        }
        if (lo == hi) {
            lo /= 10.0;
            hi *= 10.0;
        }
    } else if (lo == hi) {
        // From the value up, so that an axis placed at the value stands at the chart's edge.
        hi += lo == 0.0 ? 1.0 : std::abs(lo);
    }
    // The original direction is restored so that a reversed range maps its from end to fraction 0.
    return reversed ? ChartAxisRange{hi, lo, log} : ChartAxisRange{lo, hi, log};
}

ChartAxisRange ChartXRange() {
    return ChartRange(state.xl, state.xr, state.xLog);
}
ChartAxisRange ChartYRange() {
    return ChartRange(state.yl, state.yu, state.yLog);
}

double ChartFraction(const ChartAxisRange &range, double value) {
    // The result is 0 at range.from and 1 at range.to, and lies outside 0..1 for values beyond the
    // range. For example, 10 on a log range from 1 to 100 gives 0.5. A non-finite value, or a
    // non-positive value on a log axis, gives NaN.
    if (!std::isfinite(value)) return NaN;
    if (!range.log) return (value - range.from) / (range.to - range.from);
    if (value <= 0.0) return NaN;
    const double lf = std::log10(range.from);
    return (std::log10(value) - lf) / (std::log10(range.to) - lf);
}

ChartMapping ChartMap() {
    return {ChartRect(), ChartXRange(), ChartYRange()};
}

QPointF ChartMapPoint(const ChartMapping &m, double x, double y) {
    const double fx = ChartFraction(m.x, x), fy = ChartFraction(m.y, y);
    // A NaN point is how an unplaceable value propagates; Finite and Inside reject it downstream.
    if (!std::isfinite(fx) || !std::isfinite(fy)) return QPointF(NaN, NaN);
    return QPointF(m.rect.left() + fx * m.rect.width(), m.rect.top() + fy * m.rect.height());
}

QPointF ChartToField(double x, double y) {
    return ChartMapPoint(ChartMap(), x, y);
}

double ChartCharHeight() {
    return GraphicsTextTemplate().charHeight;
}

double ChartAspect() {
    const DisplayList *list = GraphicsSelectedList();
    const QSize size = list ? list->size : QSize(1366, 768);
    // The height-to-width ratio of the selected list, with 1366x768 (0.562) when there is none,
    // and 1.0 for a zero width.
    return size.width() > 0 ? double(size.height()) / size.width() : 1.0;
}

// Splits the curve into runs that lie inside the chart area. Segments that cross the edge are cut
// at it, and non-finite or wholly outside segments end the current run.
std::vector<std::vector<QPointF>> ChartClipPolyline(const std::vector<QPointF> &points) {
    const QRectF r = ChartRect();
    std::vector<std::vector<QPointF>> pieces;
    // A piece grows here and is kept at its own size, so that a long curve is not moved
    // from buffer to buffer as it grows; a piece of every point of the curve keeps this one.
    std::vector<QPointF> piece;
    piece.reserve(points.size());
    const auto end = [&] {
        if (piece.size() == points.size())
            pieces.push_back(std::move(piece));
        else if (!piece.empty())
            pieces.emplace_back(piece.begin(), piece.end());
        // After a move the buffer is in an unspecified state, so it is cleared before it is
        // reused.
        piece.clear();
    };
    // On the screen a point on the pixel of the point before it adds nothing to the picture
    // and is replaced by the next one; the last point of a piece stays. A hard copy keeps
    // every point.
    const QSize size = GraphicsSelectedSize();
    const bool thin = !HardcopyCapture();
    const auto pixel = [&](const QPointF &p) {
        // The floor of the field fraction times the size gives the pixel index of a point.
        return std::pair(std::floor(p.x() * size.width()), std::floor(p.y() * size.height()));
    };
    // inside tells whether the previous point lies in the chart area.
    bool inside = !points.empty() && Inside(r, points[0]);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const bool whole = inside;
        inside = Inside(r, points[i]);
        if (whole && inside) {
            if (piece.empty()) piece.push_back(points[i - 1]);
            const std::size_t n = piece.size();
            // If the last two kept points share a pixel, the last is overwritten: with ...p,q on
            // one pixel, a new r replaces q.
            if (thin && n >= 2 && pixel(piece[n - 2]) == pixel(piece[n - 1]))
                piece.back() = points[i];
            else
                piece.push_back(points[i]);
            continue;
        }
        QPointF a = points[i - 1], b = points[i];
        if (!Finite(a) || !Finite(b) || !ClipSegment(r, a, b)) {
            end();
            continue;
        }
        // A run entering the area starts at the clipped entry point. When the previous point was
        // inside, it is already the run's last point, unchanged to the bit.
        if (piece.empty()) piece.push_back(a);
        piece.push_back(b);
        // A moved end means the segment leaves the area, so the run stops there.
        if (b != points[i]) end();
    }
    end();
    return pieces;
}

std::vector<QPointF> ChartClipPolygon(const std::vector<QPointF> &points) {
    const QRectF r = ChartRect();
    std::vector<QPointF> out;
    // Non-finite corners are dropped before clipping; the result may be empty.
    for (const QPointF &p : points)
        if (Finite(p)) out.push_back(p);
    // Sutherland-Hodgman against the four edges: inside tests and the crossing on each edge.
    for (int edge = 0; edge < 4 && !out.empty(); ++edge) {
        auto inside = [&](const QPointF &p) {
            switch (edge) {
            case 0:
                return p.x() >= r.left();
            case 1:
                return p.x() <= r.right();
            case 2:
                return p.y() >= r.top();
            default:
                return p.y() <= r.bottom();
            }
        };
        auto cross = [&](const QPointF &a, const QPointF &b) {
            const double edgeValue = edge == 0   ? r.left()
                                     : edge == 1 ? r.right()
                                     : edge == 2 ? r.top()
                                                 : r.bottom();
            const bool vertical = edge < 2;
            const double da = vertical ? a.x() : a.y(), db = vertical ? b.x() : b.y();
            // This is only called when prev and cur lie on opposite sides of the edge, so db
            // differs from da.
            const double t = (edgeValue - da) / (db - da);
            return a + t * (b - a);
        };
        std::vector<QPointF> in;
        in.swap(out);
        for (std::size_t i = 0; i < in.size(); ++i) {
            // For i = 0 the previous corner wraps to the last one, which closes the polygon.
            const QPointF &cur = in[i], &prev = in[(i + in.size() - 1) % in.size()];
            if (inside(cur)) {
                if (!inside(prev)) out.push_back(cross(prev, cur));
                out.push_back(cur);
            } else if (inside(prev)) {
                out.push_back(cross(prev, cur));
            }
        }
    }
    return out;
}

void ChartNewGraph(int kind, int sets, int, int, int) {
    const double xl = state.xl, yl = state.yl, xr = state.xr, yu = state.yu;
    // The serial increases with each graph and is carried over the reset; labels are tagged with
    // it.
    const int serial = state.serial + 1;
    state = ChartState();
    state.serial = serial;
    state.kind = kind;
    state.sets = std::max(1, sets);
    // Sized sets+1 so that the sets 1..sets index directly, with slot 0 unused.
    state.styles.resize(std::size_t(state.sets) + 1);
    // Units and area outlive a new graph so that ChartToGraphics keeps working.
    state.xl = xl;
    state.yl = yl;
    state.xr = xr;
    state.yu = yu;
}

void ChartGraphOptions(int) {}

void ChartGraphOption(std::string_view letter, int value) {
    // Only "G" is recognised; any nonzero value turns the grid on and 0 turns it off.
    if (Upper(letter, "G")) state.grid = value != 0;
}

void ChartSetStyle(int set, int lineType, int symbolMode, int close, int lineColour,
                   int symbolColour, int thickness) {
    ChartSetStyleData &s = Style(set);
    s.styled = true;
    s.lineType = lineType;
    s.symbolMode = symbolMode;
    s.close = close;
    s.lineColour = lineColour;
    s.symbolColour = symbolColour;
    // Thickness is at least 1.
    s.thickness = std::max(1, thickness);
}

void ChartSetOption(int set, int marker, double size) {
    Style(set).marker = marker;
    // A non-finite or non-positive size leaves the previous marker size in place.
    if (std::isfinite(size) && size > 0.0) Style(set).markerSize = size;
}

void ChartSetCounts(int set, int count) {
    // A count below 1 marks every point.
    Style(set).every = std::max(1, count);
}

void ChartUnits(double xLeft, double yLower, double xRight, double yUpper) {
    state.xl = xLeft;
    state.yl = yLower;
    state.xr = xRight;
    state.yu = yUpper;
}

void IPgUnitsXYZ(double xLeft, double yLower, double xRight, double yUpper) {
    ChartUnits(xLeft, yLower, xRight, yUpper);
}

void ChartArea(double x1, double y1, double x2, double y2) {
    state.ax1 = x1;
    state.ay1 = y1;
    state.ax2 = x2;
    state.ay2 = y2;
}

void ChartAxisTypes(std::string_view xType, std::string_view yType) {
    // Any type that does not begin with LOG gives a linear axis.
    state.xLog = Upper(xType, "LOG");
    state.yLog = Upper(yType, "LOG");
}

void ChartXTickValues(const float *values, int count) {
    state.xTicks = Ticks(values, count);
}
void ChartYTickValues(const float *values, int count) {
    state.yTicks = Ticks(values, count);
}

void ChartXAxisPosition(int axis, std::optional<double> at) {
    // The axis is forced to 1 or 2. An empty value puts the axis back at its default edge of the
    // chart.
    state.xAxis = std::clamp(axis, 1, 2);
    state.xAt[state.xAxis] = at;
}

void ChartYAxisPosition(int axis, std::optional<double> at) {
    state.yAxis = std::clamp(axis, 1, 2);
    state.yAt[state.yAxis] = at;
}

void ChartXTickStep(int axis, std::optional<double> at) {
    // Only positions the axis; no tick step is stored.
    ChartXAxisPosition(axis, at);
}
void ChartYTickStep(int axis, std::optional<double> at) {
    ChartYAxisPosition(axis, at);
}
void ChartXTickLength(double length) {
    state.xTickLength = length;
}
void ChartYTickLength(double length) {
    state.yTickLength = length;
}
void ChartDecimals(int decimals) {
    state.decimals = decimals;
}
// The second argument is ignored.
void ChartXNumberAngle(double angle, double) {
    state.xNumberAngle = angle;
}
void ChartYNumberAngle(double angle, double) {
    state.yNumberAngle = angle;
}
void ChartNumberGap(double gap) {
    state.numberGap = gap;
}
void ChartNumberScale(double scale) {
    state.numberScale = scale;
}

void ChartXNumbering(std::string_view options) {
    state.xNumbering = std::string(options);
    // Selects x axis 1 for the next ChartDrawXAxis; ChartXNumberingTop selects axis 2.
    state.xAxis = 1;
}

void ChartXNumberingTop(std::string_view options) {
    state.xNumberingTop = std::string(options);
    state.xAxis = 2;
}

void ChartYNumbering(std::string_view options) {
    state.yNumbering = std::string(options);
    state.yAxis = 1;
}

void ChartTitleGap(double gap) {
    state.titleGap = gap;
}
void ChartXTitleGap(double gap) {
    state.xTitleGap = gap;
}
void ChartYTitleGap(double gap) {
    state.yTitleGap = gap;
}

void ChartToGraphics(double cx, double cy, double &gx, double &gy) {
    const QPointF f = ChartToField(cx, cy);
    // Both outputs become NaN when the point cannot be placed on the axes.
    if (!Finite(f)) {
        gx = gy = NaN;
        return;
    }
    const QPointF g = GraphicsFromField(f);
    gx = g.x();
    gy = g.y();
}

void ChartKeyArea(double x1, double y1, double x2, double y2) {
    state.kx1 = x1;
    state.ky1 = y1;
    state.kx2 = x2;
    state.ky2 = y2;
}

void UiResetCharts() {
    // Unlike ChartNewGraph, this also clears the units and the serial.
    state = ChartState();
}
