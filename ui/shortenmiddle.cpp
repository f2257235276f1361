#include "ui/internal.h"

QString UiShortenMiddle(const QFontMetrics &metrics, const QString &text, int width) {
    const QString whole = text.trimmed();
    if (metrics.horizontalAdvance(whole) <= width) return whole;
    // Head and tail share what is kept, the tail the odd character, as the plot key shortens.
    const auto shortened = [&whole](qsizetype kept) {
        const qsizetype tail = (kept + 1) / 2;
        return whole.left(kept - tail).trimmed() + QStringLiteral("...") +
               whole.right(tail).trimmed();
    };
    qsizetype low = 0, high = whole.size() - 1;
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(shortened(mid)) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    return shortened(low);
}
