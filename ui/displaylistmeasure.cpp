#include "ui/displaylist.h"
#include "ui/internal.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <cmath>

// Laying out a chart measures the same numbers and titles at every redraw, and shaping a text
// costs more than drawing it: widths and lines are kept per font, device resolution and text.
namespace {

struct FontKey {
    QString face;
    int pixels = 0;
    int style = 0;
    int dpi = 0; // 0: the font's own resolution, as when measured without a device
    bool operator==(const FontKey &) const = default;
};

struct WidthKey {
    FontKey font;
    QString text;
    bool operator==(const WidthKey &) const = default;
};

size_t qHash(const FontKey &key, size_t seed = 0) {
    return qHashMulti(seed, key.face, key.pixels, key.style, key.dpi);
}

size_t qHash(const WidthKey &key, size_t seed) {
    return qHashMulti(seed, key.font, key.text);
}

// Bounds the store: a long session meets numbers without end.
constexpr qsizetype MostWidths = 8192;

QHash<FontKey, TextLine> lines;
QHash<WidthKey, double> widths;

FontKey KeyOf(const Primitive &font, double fieldHeight, const QPaintDevice *device) {
    return FontKey{font.face, DisplayListFontPixels(font, fieldHeight), font.style & 3,
                   device ? device->logicalDpiY() * 10000 + device->logicalDpiX() : 0};
}

QFontMetricsF Metrics(const Primitive &font, double fieldHeight, const QPaintDevice *device) {
    const QFont qfont = DisplayListFont(font, fieldHeight);
    return device ? QFontMetricsF(qfont, device) : QFontMetricsF(qfont);
}

} // namespace

TextLine DisplayListTextLine(const Primitive &font, double fieldHeight,
                             const QPaintDevice *device) {
    const FontKey key = KeyOf(font, fieldHeight, device);
    const auto found = lines.constFind(key);
    if (found != lines.constEnd()) return *found;
    const QFontMetricsF metrics = Metrics(font, fieldHeight, device);
    const TextLine line{metrics.ascent(), metrics.descent(), metrics.height()};
    lines.insert(key, line);
    return line;
}

double DisplayListTextWidth(const Primitive &font, const QString &text, double fieldHeight,
                            const QPaintDevice *device) {
    WidthKey key{KeyOf(font, fieldHeight, device), text};
    const auto found = widths.constFind(key);
    if (found != widths.constEnd()) return *found;
    const double width = Metrics(font, fieldHeight, device).horizontalAdvance(text);
    if (widths.size() >= MostWidths) widths.clear();
    widths.insert(std::move(key), width);
    return width;
}

void UiResetTextMeasures() {
    lines.clear();
    widths.clear();
}
