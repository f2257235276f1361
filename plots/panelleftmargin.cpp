#include "plots/panelleftmargin.h"
#include "plots/titledaxismargin.h"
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
    return TITLEDAXISMARGIN(MARGIN, title, number);
}
