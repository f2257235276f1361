/*
 * Measures the turned title's height and the widest candidate depth number, then lets
 * TITLEDAXISMARGIN widen MARGIN where they need room. With DECIMALS negative, the candidates are
 * the numbers the chart would choose. Otherwise they are the two ends written to that many
 * decimals. The number font is set last, so it stays in force for the caller.
 */
#include "plots/panelleftmargin.h"
#include "plots/titledaxismargin.h"
#include "ui/chart.h"
#include "ui/graphics.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Writes exactly that many decimals, e.g. 12.345f with 1 gives "12.3".
std::string Fixed(float value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

// The numbers that may stand beside the axis, or those that bound them.
std::vector<std::string> Numbers(float YLOWER, float YUPPER, int DECIMALS) {
    if (DECIMALS < 0) return ChartAxisNumbers(YLOWER, YUPPER, DECIMALS);
    return {Fixed(YLOWER, DECIMALS), Fixed(YUPPER, DECIMALS)};
}

} // namespace

double PANELLEFTMARGIN(double MARGIN, float YLOWER, float YUPPER, int DECIMALS,
                       void (*FONT)(double), double TITLESCALE, double NUMBERSCALE) {
    FONT(TITLESCALE);
    const double title = GraphicsTextHeightAcross();
    FONT(NUMBERSCALE);
    double number = 0.0;
    for (const std::string &text : Numbers(YLOWER, YUPPER, DECIMALS))
        number = std::max(number, GraphicsTextWidth(text));
    return TITLEDAXISMARGIN(MARGIN, title, number);
}
