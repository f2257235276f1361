/*
 * Sets Arial, with width and height scaled from fixed character sizes.
 */
#include "singleplot/singleplotfont.h"
#include "ui/graphics.h"

namespace {

constexpr double CHWID = 0.013333;
constexpr double CHHGT = 0.0333333;
// At SCALE 1 the font is 0.75 of the base size: a width of about 0.01 and a height of 0.025.
constexpr double FONTSIZERATIO = 0.75;

} // namespace

void SINGLEPLOTFONT(double SCALE) {
    WGrTextFont(100, 0, SCALE * FONTSIZERATIO * CHWID, SCALE * FONTSIZERATIO * CHHGT, "Arial");
}
