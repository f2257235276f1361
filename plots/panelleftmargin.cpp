#include "plots/panelleftmargin.h"
#include "ui/graphics.h"

#include <algorithm>
#include <cstdio>

namespace {

// The depth numbers are written with one decimal.
double NumberWidth(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return GraphicsTextWidth(text);
}

} // namespace

double PANELLEFTMARGIN(double MARGIN, float YLOWER, float YUPPER, void (*FONT)(double),
                       double TITLESCALE, double NUMBERSCALE) {
    FONT(TITLESCALE);
    const double title = GraphicsTextHeightAcross();
    FONT(NUMBERSCALE);
    const double number = std::max(NumberWidth(YLOWER), NumberWidth(YUPPER));
    // The tick and the numbers' gap from the axis take half a line; the title keeps a
    // third of its height clear of the numbers and a fifth from the edge.
    const double need = 1.55 * title + number + 0.5 * GraphicsTextHeightAcross();
    return std::max(MARGIN, need);
}
