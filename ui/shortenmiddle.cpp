/*
 * Fits a text into a width by replacing its middle with "...", measured by a given width function
 * or by font metrics.
 */
#include "ui/internal.h"

#include <QFontMetrics>

QString UiShortenMiddle(const QString &text, double room,
                        const std::function<double(const QString &)> &width) {
    if (width(text) <= room) return text;
    const auto shortened = [&text](qsizetype kept) {
        const qsizetype tail = (kept + 1) / 2;
        return text.left(kept - tail).trimmed() + QStringLiteral("...") +
               text.right(tail).trimmed();
    };
    qsizetype low = 0, high = text.size() - 1;
    while (low < high) {
        // Binary search for the most characters kept that still fit; mid rounds up, so low always
        // moves. If none fit, low stays 0 and only "..." is left.
        const qsizetype mid = (low + high + 1) / 2;
        if (width(shortened(mid)) <= room)
            low = mid;
        else
            high = mid - 1;
    }
    return shortened(low);
}

QString UiShortenMiddle(const QFontMetrics &metrics, const QString &text, int room) {
    return UiShortenMiddle(text.trimmed(), room, [&metrics](const QString &shown) {
        return double(metrics.horizontalAdvance(shown));
    });
}
