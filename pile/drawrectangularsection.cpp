/*
 * Draws the rectangular section sketch: a four-point outline 25 units wide and 37 tall, a width
 * dimension line with end ticks above it, a height dimension line with end ticks to its left, and
 * the labels Width,B and Height,H, the second at 90.
 */
#include "pile/drawrectangularsection.h"
#include "pile/pilesketch.h"

#include <iterator>

namespace {

constexpr float XS[] = {-12.5f, -12.5f, 12.5f, 12.5f};
constexpr float YS[] = {-20, 17, 17, -20};
constexpr SketchShape SHAPES[] = {{false, 0, 0, 0, XS, YS, 4, 240, 240, 240}};
constexpr SketchLine LINES[] = {
    {-12.5f, 21, 12.5f, 21, true}, {-12.5f, 19, -12.5f, 23, false}, {12.5f, 19, 12.5f, 23, false},
    {-18, -20, -18, 17, true},     {-20, -20, -16, -20, false},     {-20, 17, -16, 17, false},
};
constexpr SketchLabel LABELS[] = {{0, 22.5f, "Width,B", 0, 1}, {-21.5f, 0, "Height,H", 90, 1}};

} // namespace

void DRAWRECTANGULARSECTION() {
    // Each count comes from std::size of its table, so a line or label added to an array needs no
    // count changed here.
    DRAWPILESKETCH({SHAPES, int(std::size(SHAPES)), LINES, int(std::size(LINES)), false, LABELS,
                    int(std::size(LABELS)), 0.06375, 0.128581});
}
