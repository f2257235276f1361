#include "ui/chart.h"
#include "ui/chartstate.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

struct Tick {
    double value;
    bool major;
    bool numbered = major;
};

const double Tolerance = 1e-6;
// Single-precision ends lie a few 1e-8 off their decade in log10.
const double LogTolerance = 1e-6;

bool Has(const std::string &options, char c) {
    return std::any_of(options.begin(), options.end(),
                       [c](char o) { return std::toupper(static_cast<unsigned char>(o)) == c; });
}

bool InRange(double fraction) {
    return fraction >= -Tolerance && fraction <= 1.0 + Tolerance;
}

std::vector<Tick> LinearTicks(double lo, double hi) {
    std::vector<Tick> ticks;
    const double raw = (hi - lo) / 5.0;
    if (!(raw > 0.0) || !std::isfinite(raw)) return ticks;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double norm = raw / magnitude;
    const double step = (norm < 1.5 ? 1.0 : norm < 3.0 ? 2.0 : norm < 7.0 ? 5.0 : 10.0) * magnitude;
    const double first = std::ceil(lo / step - 1e-9);
    for (int i = 0; i < 100; ++i) {
        double v = (first + i) * step;
        if (v > hi + step * 1e-9) break;
        if (std::abs(v) < step * 1e-9) v = 0.0;
        ticks.push_back({v, true});
    }
    return ticks;
}

std::vector<Tick> LogTicks(double lo, double hi) {
    const int k1 = int(std::ceil(std::log10(lo) - LogTolerance)),
              k2 = int(std::floor(std::log10(hi) + LogTolerance));
    if (k2 < k1) return LinearTicks(lo, hi);
    const double low = lo * (1.0 - 3.0 * LogTolerance), high = hi * (1.0 + 3.0 * LogTolerance);
    std::vector<Tick> ticks;
    for (int k = k1 - 1; k <= k2; ++k) {
        const double decade = std::pow(10.0, k);
        if (k >= k1) ticks.push_back({decade, true});
        for (int m = 2; m <= 9; ++m)
            if (m * decade >= low && m * decade <= high) ticks.push_back({m * decade, false});
    }
    return ticks;
}

std::vector<Tick> AxisTicks(const ChartAxisRange &range, const std::vector<double> &given) {
    std::vector<Tick> ticks;
    if (!given.empty()) {
        for (double v : given)
            if (InRange(ChartFraction(range, v))) ticks.push_back({v, true});
        return ticks;
    }
    const double lo = std::min(range.from, range.to), hi = std::max(range.from, range.to);
    return range.log ? LogTicks(lo, hi) : LinearTicks(lo, hi);
}

// Locale-free number text.
std::string Text(double v, std::chars_format format, int precision) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, format, precision);
    return std::string(buffer, result.ptr);
}

// Fewest decimals that give back the single-precision value.
int DecimalsNeeded(double v) {
    for (int d = 0; d < 7; ++d) {
        const std::string text = Text(v, std::chars_format::fixed, d);
        double back = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        if (float(back) == float(v)) return d;
    }
    return 7;
}

bool Exponential(double v) {
    return v != 0.0 && (std::abs(v) >= 1e7 || std::abs(v) < 1e-4);
}

// Automatic decimals: the same for every number of a linear axis, each decade its own. Ticks
// the chart chose itself never get fewer decimals than they need, so that none reads false.
std::vector<std::string> Numbers(const std::vector<Tick> &ticks, int decimals, bool log,
                                 bool chosen) {
    int d = decimals;
    if ((d < 0 || chosen) && !log) {
        d = std::max(d, 0);
        for (const Tick &t : ticks)
            if (t.major && !Exponential(t.value)) d = std::max(d, DecimalsNeeded(t.value));
    }
    std::vector<std::string> texts;
    for (const Tick &t : ticks) {
        const double v = t.value == 0.0 ? 0.0 : t.value;
        if (decimals < 0 && log) d = DecimalsNeeded(v);
        texts.push_back(Exponential(v) ? Text(v, std::chars_format::general, 3)
                                       : Text(v, std::chars_format::fixed, d));
    }
    return texts;
}

// Decades of a log axis pixels long keep a number one in so many, at the powers of ten
// that are multiples of that many, so that no two numbers touch; the ticks between decades
// go too. A number takes room for its characters at the capital height of its font (as wide
// as a DXF reader draws them) and half a one as a gap; across the axis, a line and a half.
void ThinLogNumbers(std::vector<Tick> &ticks, const ChartAxisRange &range, double pixels,
                    int decimals, bool along) {
    const double font = ChartCharHeight() * GraphicsSelectedSize().height();
    const std::vector<std::string> texts = Numbers(ticks, decimals, true, false);
    double room = 0.0;
    for (std::size_t i = 0; i < ticks.size(); ++i)
        if (ticks[i].numbered)
            room =
                std::max(room, along ? 0.7 * font * (double(texts[i].size()) + 0.5) : 1.5 * font);
    const double decade = pixels / std::abs(std::log10(range.to / range.from));
    if (!(decade > 0.0) || !(room > decade)) return;
    const int every = int(std::min(std::ceil(room / decade), 1000.0));
    for (Tick &t : ticks)
        if (t.numbered) t.numbered = int(std::lround(std::log10(t.value))) % every == 0;
    std::erase_if(ticks, [](const Tick &t) { return !t.major; });
}

// The box of a text at a point of the selected field, in pixels from its top left, where it will
// be drawn: a text that would run past the field's edge moves in, and its point with it, so that
// the numbers are thinned where they stand.
QRectF LabelBox(QPointF &at, const std::string &text, int justify, TextBase base, double angle) {
    Primitive p = GraphicsTextTemplate();
    p.points = {at};
    p.text = QString::fromStdString(text);
    p.justify = justify;
    p.base = base;
    p.angle = angle;
    DisplayListKeepInField(p, GraphicsSelectedSize());
    at = p.points[0];
    return DisplayListTextBox(p, GraphicsSelectedSize());
}

// Numbers touch with less than a quarter of a line between them.
bool Touch(const QRectF &a, const QRectF &b) {
    const double gap = std::max(2.0, 0.25 * std::min(a.height(), b.height()));
    return a.adjusted(-gap, -gap, gap, gap).intersects(b);
}

bool Apart(const std::vector<std::size_t> &kept, const std::vector<QRectF> &boxes) {
    for (std::size_t k = 1; k < kept.size(); ++k)
        if (Touch(boxes[kept[k - 1]], boxes[kept[k]])) return false;
    return true;
}

// The numbered ticks that a step of every ticks keeps: where the ticks are evenly spaced, those
// at the multiples of the step's width (0 among them when it is a tick), else from the first.
std::vector<std::size_t> EveryOf(const std::vector<Tick> &ticks,
                                 const std::vector<std::size_t> &numbered, std::size_t every) {
    const std::size_t m = numbered.size();
    const double spacing = ticks[numbered[1]].value - ticks[numbered[0]].value;
    bool even = spacing != 0.0;
    for (std::size_t k = 2; even && k < m; ++k)
        even = std::abs(ticks[numbered[k]].value - ticks[numbered[k - 1]].value - spacing) <=
               1e-6 * std::abs(spacing);
    std::size_t offset = 0;
    for (std::size_t k = 0; even && k < std::min(every, m); ++k) {
        const double steps = ticks[numbered[k]].value / (double(every) * spacing);
        if (std::abs(steps - std::round(steps)) < 1e-6) {
            offset = k;
            break;
        }
    }
    std::vector<std::size_t> kept;
    for (std::size_t k = offset; k < m; k += every)
        kept.push_back(numbered[k]);
    return kept;
}

// The step after every in 1, 2, 5, 10, 20, 50, ...
std::size_t NextStep(std::size_t every) {
    std::size_t decade = 1;
    while (every >= 10 * decade)
        decade *= 10;
    const std::size_t lead = every / decade;
    return (lead == 1 ? 2 : lead == 2 ? 5 : 10) * decade;
}

// Numbers of a linear axis that would touch keep one in every 2, 5, 10, 20, 50, ... ticks, the
// fewest that keeps them apart, so that the numbers shown step evenly; every tick and grid line
// stays.
void ThinLinearNumbers(std::vector<Tick> &ticks, const std::vector<QRectF> &boxes) {
    std::vector<std::size_t> numbered;
    for (std::size_t i = 0; i < ticks.size(); ++i)
        if (ticks[i].numbered) numbered.push_back(i);
    if (numbered.size() < 2 || Apart(numbered, boxes)) return;
    std::vector<std::size_t> kept;
    for (std::size_t every = 2;; every = NextStep(every)) {
        kept = EveryOf(ticks, numbered, every);
        if (Apart(kept, boxes)) break;
    }
    for (std::size_t i : numbered)
        ticks[i].numbered = std::find(kept.begin(), kept.end(), i) != kept.end();
}

// The left edge of the left y numbers level with a text box, less a gap; none when none is.
std::optional<double> RoomLeftOf(const QRectF &box, double gap) {
    std::optional<double> room;
    for (const QRectF &number : Chart().yNumbers)
        if (number.bottom() + gap > box.top() && number.top() - gap < box.bottom())
            room = std::min(room.value_or(number.left() - gap), number.left() - gap);
    return room;
}

// A y number that touches an x number at the chart's corner moves along its axis, clear of it.
void ClearOfXNumbers(QPointF &at, QRectF &box) {
    const double height = GraphicsSelectedSize().height();
    for (const QRectF &x : Chart().xNumbers) {
        if (!Touch(box, x)) continue;
        const double gap = std::max(2.0, 0.25 * std::min(box.height(), x.height()));
        const double dy = box.center().y() < x.center().y() ? x.top() - gap - box.bottom()
                                                            : x.bottom() + gap - box.top();
        box.translate(0.0, dy);
        at.ry() -= dy / height;
    }
}

// The smallest a title may be set: the size of the chart's numbers (legible themselves); its
// own size before any are drawn.
double TitleFloor(const Primitive &title) {
    const double numbers = Chart().numberHeight;
    return numbers > 0.0 ? std::min(title.charHeight, numbers) : title.charHeight;
}

// Moves the y title left, clear of the y numbers beside it; where the field's edge leaves too
// little room, the title gets smaller to fit between the two, but no smaller than the numbers.
void PlaceYTitle() {
    const QSizeF size = GraphicsSelectedSize();
    for (const auto &[list, index] : Chart().yTitle) {
        if (index >= list->items.size() || list->items[index].kind != PrimKind::Text) continue;
        Primitive &title = list->items[index];
        QRectF box = DisplayListTextBox(title, size);
        // A pixel inside the field's edge first: on a narrow field the title's line can be wider
        // than the room its place was reckoned with.
        if (box.left() < 1.0) {
            title.points[0].rx() += (1.0 - box.left()) / size.width();
            box = DisplayListTextBox(title, size);
        }
        const double gap = std::max(2.0, 0.3 * std::min(box.width(), box.height()));
        const std::optional<double> room = RoomLeftOf(box, gap);
        if (!room || box.right() <= *room) continue;
        if (box.width() > *room && *room > 0.0) {
            title.charHeight = std::max(TitleFloor(title), title.charHeight * *room / box.width());
            box = DisplayListTextBox(title, size);
        }
        const double shift = std::min(box.right() - *room, box.left() - 1.0);
        if (shift > 0.0) title.points[0].rx() -= shift / size.width();
    }
}

// Moves the x title below the chart down, clear of the x numbers above it, as far as the field's
// edge allows: numbers at the legible floor can stand taller than the title's gap.
void PlaceXTitle() {
    const QSizeF size = GraphicsSelectedSize();
    for (const auto &[list, index] : Chart().xTitle) {
        if (index >= list->items.size() || list->items[index].kind != PrimKind::Text) continue;
        Primitive &title = list->items[index];
        const QRectF box = DisplayListTextBox(title, size);
        double shift = 0.0;
        for (const QRectF &number : Chart().xNumbers) {
            const double gap = std::max(2.0, 0.25 * std::min(box.height(), number.height()));
            if (number.right() > box.left() && number.left() < box.right())
                shift = std::max(shift, number.bottom() + gap - box.top());
        }
        shift = std::min(shift, size.height() - box.bottom());
        if (shift > 0.0) title.points[0].ry() -= shift / size.height();
    }
}

// The title just recorded in the field and in a hard copy being captured.
void Remember(std::vector<std::pair<DisplayList *, std::size_t>> &titles) {
    titles.clear();
    for (DisplayList *list : {GraphicsSelectedList(), HardcopyCapture()})
        if (list && !list->items.empty()) titles.emplace_back(list, list->items.size() - 1);
}

void Segment(QPointF a, QPointF b, int colour, int lineType, int width) {
    Primitive p;
    p.kind = PrimKind::Line;
    p.points = {a, b};
    p.colour = colour;
    p.lineType = lineType;
    p.lineWidth = width;
    GraphicsRecord(std::move(p));
}

// room: the widest the text may run, in pixels, 0 for no limit; axis: the axis ('x' or 'y') of
// a number or an axis title.
bool Label(const QPointF &at, const std::string &text, int justify, TextBase base, double angle,
           int colour, double room = 0.0, char axis = 0, bool number = false) {
    std::string_view view(text);
    while (!view.empty() && view.back() == ' ')
        view.remove_suffix(1);
    if (view.empty() || !std::isfinite(at.x()) || !std::isfinite(at.y())) return false;
    Primitive p = GraphicsTextTemplate();
    p.points = {at};
    p.text = QString::fromUtf8(view.data(), qsizetype(view.size()));
    p.justify = justify;
    p.base = base;
    p.angle = angle;
    p.colour = colour;
    p.axis = axis;
    p.number = number;
    p.chart = Chart().serial;
    DisplayListFitText(p, room, TitleFloor(p), GraphicsSelectedSize().height());
    GraphicsRecord(std::move(p));
    return true;
}

int Justify(std::string_view placement) {
    if (!placement.empty() && std::toupper(static_cast<unsigned char>(placement[0])) == 'L')
        return 0;
    if (!placement.empty() && std::toupper(static_cast<unsigned char>(placement[0])) == 'R')
        return 2;
    return 1;
}

double Along(const QRectF &r, int justify) {
    return justify == 0 ? r.left() : justify == 2 ? r.right() : r.center().x();
}

// Position of an axis across the chart: its fixed value, or the chart's low or high edge.
double AxisFraction(const std::optional<double> &at, const ChartAxisRange &range, int axis) {
    const double edge = axis == 1 ? 0.0 : 1.0;
    if (!at) return edge;
    const double f = ChartFraction(range, *at);
    return std::isfinite(f) ? std::clamp(f, 0.0, 1.0) : edge;
}

// What sets an x axis apart from a y axis; the drawing is one for both.
struct AxisLook {
    bool horizontal;
    ChartAxisRange range, across;
    int axis;
    const std::optional<double> &at;
    const std::vector<double> &given;
    const std::string &options;
    double h, tickLength, angle, numberGap;
    int justify;
    TextBase base;
    std::vector<QRectF> *numbers; // where the drawn numbers' boxes go, if anywhere
};

void DrawAxis(const AxisLook &a, int gridLineType, std::optional<int> gridColour) {
    ChartState &c = Chart();
    const QRectF r = ChartRect();
    const double alongStart = a.horizontal ? r.left() : r.top();
    const double alongSize = a.horizontal ? r.width() : r.height();
    const double alongEnd = a.horizontal ? r.right() : r.bottom();
    const double acrossStart = a.horizontal ? r.top() : r.left();
    const double acrossEnd = a.horizontal ? r.bottom() : r.right();
    const auto point = [&a](double along, double across) {
        return a.horizontal ? QPointF(along, across) : QPointF(across, along);
    };
    const double fraction = AxisFraction(a.at, a.across, a.axis);
    const double position = acrossStart + fraction * (a.horizontal ? r.height() : r.width());
    const double side = a.axis == 1 ? -1.0 : 1.0;
    const int colour = gridColour ? GraphicsResolveColour(*gridColour) : GraphicsCurrentColour();
    const int width = GraphicsCurrentLineWidth();
    const double length = a.tickLength * 0.35 * a.h;
    const double out = Has(a.options, 'T') ? length : 0.0, in = Has(a.options, 'I') ? length : 0.0;
    std::vector<Tick> ticks = AxisTicks(a.range, a.given);
    const QSizeF size = GraphicsSelectedSize();
    if (a.range.log && a.given.empty())
        ThinLogNumbers(ticks, a.range, alongSize * (a.horizontal ? size.width() : size.height()),
                       c.decimals, a.horizontal);
    const std::vector<std::string> texts = Numbers(ticks, c.decimals, a.range.log, a.given.empty());
    // Where each tick stands along the axis; its number may move off it, clear of an edge or of
    // another number, but the tick and its grid line stay.
    std::vector<double> along;
    std::vector<QPointF> at;
    std::vector<QRectF> boxes;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const double f = ChartFraction(a.range, ticks[i].value);
        along.push_back(alongStart + std::clamp(f, 0.0, 1.0) * alongSize);
        at.push_back(point(along[i], position + side * (out + a.numberGap)));
        boxes.push_back(LabelBox(at[i], texts[i], a.justify, a.base, a.angle));
        if (!a.horizontal && ticks[i].numbered) ClearOfXNumbers(at[i], boxes[i]);
    }
    if (!a.range.log) ThinLinearNumbers(ticks, boxes);
    Segment(point(alongStart, position), point(alongEnd, position), colour, 0, width);
    const double numberHeight = GraphicsTextTemplate().charHeight;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const double f = ChartFraction(a.range, ticks[i].value);
        const double scale = ticks[i].major ? 1.0 : 0.5;
        if (c.grid && ticks[i].major && f > Tolerance && f < 1.0 - Tolerance)
            Segment(point(along[i], acrossStart), point(along[i], acrossEnd), colour, gridLineType,
                    width);
        if (out + in > 0.0)
            Segment(point(along[i], position - side * in * scale),
                    point(along[i], position + side * out * scale), colour, 0, width);
        if (!ticks[i].numbered || !Has(a.options, 'N')) continue;
        Label(at[i], texts[i], a.justify, a.base, a.angle, 0, 0.0, a.horizontal ? 'x' : 'y', true);
        c.numberHeight = numberHeight;
        if (a.numbers) a.numbers->push_back(boxes[i]);
    }
}

// A title a line or more above the chart is clear of the y numbers, so a centred one may use the
// area's width; nearer the chart it keeps to the chart's width.
double TitleRoom(const QRectF &r, int justify) {
    if (justify != 1 || Chart().titleGap < 1.0) return r.width();
    return GraphicsAreaRect().normalized().width();
}

// A centred title wider than the room about the chart's centre moves along, within the area,
// rather than being shortened.
void KeepInArea(const std::vector<std::pair<DisplayList *, std::size_t>> &titles) {
    const QSizeF size = GraphicsSelectedSize();
    const QRectF area = GraphicsAreaRect().normalized();
    const double left = area.left() * size.width(), right = area.right() * size.width();
    for (const auto &[list, index] : titles) {
        Primitive &title = list->items[index];
        const QRectF box = DisplayListTextBox(title, size);
        double shift = std::min(0.0, right - box.right());
        shift = std::max(shift, left - box.left());
        title.points[0].rx() += shift / size.width();
    }
}

} // namespace

std::vector<std::string> ChartAxisNumbers(double from, double to, int decimals) {
    return Numbers(AxisTicks(ChartRange(from, to, false), {}), decimals, false, true);
}

void ChartDrawXAxis(int gridLineType, std::optional<int> gridColour) {
    ChartState &c = Chart();
    const double h = ChartCharHeight();
    const AxisLook look{.horizontal = true,
                        .range = ChartXRange(),
                        .across = ChartYRange(),
                        .axis = c.xAxis,
                        .at = c.xAt[c.xAxis],
                        .given = c.xTicks,
                        .options = c.xAxis == 1 ? c.xNumbering : c.xNumberingTop,
                        .h = h,
                        .tickLength = c.xTickLength,
                        .angle = c.xNumberAngle,
                        .numberGap = c.numberGap * h,
                        .justify = 1,
                        .base = c.xAxis == 1 ? TextBase::Top : TextBase::Bottom,
                        .numbers = &c.xNumbers};
    DrawAxis(look, gridLineType, gridColour);
    if (c.xAxis == 1) PlaceXTitle();
}

void ChartDrawYAxis(int gridLineType, std::optional<int> gridColour) {
    ChartState &c = Chart();
    const double h = ChartCharHeight() * ChartAspect();
    const AxisLook look{.horizontal = false,
                        .range = ChartYRange(),
                        .across = ChartXRange(),
                        .axis = c.yAxis,
                        .at = c.yAt[c.yAxis],
                        .given = c.yTicks,
                        .options = c.yNumbering,
                        .h = h,
                        .tickLength = c.yTickLength,
                        .angle = c.yNumberAngle,
                        .numberGap = c.numberScale * 0.1 * h,
                        .justify = c.yAxis == 1 ? 2 : 0,
                        .base = TextBase::Centre,
                        .numbers = c.yAxis == 1 ? &c.yNumbers : nullptr};
    DrawAxis(look, gridLineType, gridColour);
    PlaceYTitle();
}

void ChartDrawBorder() {
    Primitive p;
    p.kind = PrimKind::Rectangle;
    const QRectF r = ChartRect();
    p.points = {r.topLeft(), r.bottomRight()};
    p.colour = GraphicsCurrentColour();
    p.lineWidth = GraphicsCurrentLineWidth();
    GraphicsRecord(std::move(p));
}

void ChartTitle(std::string_view text, std::string_view placement) {
    const QRectF r = ChartRect();
    const int justify = Justify(placement);
    const double y = r.bottom() + Chart().titleGap * ChartCharHeight();
    if (!Label(QPointF(Along(r, justify), y), std::string(text), justify, TextBase::Bottom, 0.0,
               GraphicsCurrentColour(), TitleRoom(r, justify) * GraphicsSelectedSize().width()))
        return;
    std::vector<std::pair<DisplayList *, std::size_t>> title;
    Remember(title);
    KeepInArea(title);
}

void ChartXTitle(std::string_view text, std::string_view placement) {
    const QRectF r = ChartRect();
    const int justify = Justify(placement);
    const double y = r.top() - (1.0 + Chart().xTitleGap) * ChartCharHeight();
    ChartState &c = Chart();
    c.xTitle.clear();
    if (!Label(QPointF(Along(r, justify), y), std::string(text), justify, TextBase::Top, 0.0,
               GraphicsCurrentColour(), 0.0, 'x'))
        return;
    Remember(c.xTitle);
    PlaceXTitle();
}

void ChartXTitleTop(std::string_view text, std::string_view placement) {
    const QRectF r = ChartRect();
    const int justify = Justify(placement);
    const double y = r.bottom() + (1.0 + Chart().xTitleGap) * ChartCharHeight();
    Label(QPointF(Along(r, justify), y), std::string(text), justify, TextBase::Bottom, 0.0,
          GraphicsCurrentColour(), 0.0, 'x');
}

void ChartYTitle(std::string_view text, std::string_view placement) {
    const QRectF r = ChartRect();
    const QRectF area = GraphicsAreaRect().normalized();
    const double half = 0.6 * ChartCharHeight() * ChartAspect();
    const double x =
        std::max(r.left() - Chart().yTitleGap * (r.left() - area.left()), area.left() + half);
    const bool along = placement.find('9') != std::string_view::npos;
    ChartState &c = Chart();
    c.yTitle.clear();
    const double length = along ? r.height() * GraphicsSelectedSize().height() : 0.0;
    if (!Label(QPointF(x, r.center().y()), std::string(text), along ? 1 : 2, TextBase::Centre,
               along ? 90.0 : 0.0, GraphicsCurrentColour(), length, 'y'))
        return;
    Remember(c.yTitle);
    PlaceYTitle();
}
