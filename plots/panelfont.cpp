/*
 * Sets Arial at SCALE times fixed character sizes, the same sizes PLOTCPTDATA1's font uses.
 */
#include "plots/panelfont.h"
#include "ui/graphics.h"

namespace {

constexpr double CHWID = 0.006534;
constexpr double CHHEIGHT = 0.02267;
constexpr double FONTSIZERATIO = 1.0;

} // namespace

void PANELFONT(double SCALE) {
    WGrTextFont(100, 0, SCALE * FONTSIZERATIO * CHWID, SCALE * FONTSIZERATIO * CHHEIGHT, "Arial");
}
