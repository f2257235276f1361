#include "plots/paneltopmargin.h"
#include "ui/graphics.h"

#include <algorithm>

double PANELTOPMARGIN(double TOP, void (*FONT)(double), double TITLESCALE) {
    FONT(TITLESCALE);
    // A gap of a character's height and the title's own line, each no more than a line.
    return std::min(TOP, 1.0 - 2.0 * GraphicsTextHeight());
}
