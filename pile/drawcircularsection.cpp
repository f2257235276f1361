/*
 * Circular section sketch for DRAWPILESKETCH. It is one grey circle of radius 18.5 centred at y
 * -2.5, with a dotted dimension line above it spanning its width and the diameter label.
 */
#include "pile/drawcircularsection.h"
#include "pile/pilesketch.h"

#include <iterator>

namespace {

constexpr SketchShape SHAPES[] = {{true, 0, -2.5f, 18.5f, nullptr, nullptr, 0, 240, 240, 240}};
// The dotted line runs from x -18.5 to 18.5 at y 18, and the two short verticals mark its ends.
constexpr SketchLine LINES[] = {
    {-18.5f, 18, 18.5f, 18, true},
    {-18.5f, 16, -18.5f, 20, false},
    {18.5f, 16, 18.5f, 20, false},
};
constexpr SketchLabel LABELS[] = {{0, 22, "Diameter,D", 0, 1}};

} // namespace

void DRAWCIRCULARSECTION() {
    // A true blueLines flag draws the dimension lines blue rather than black.
    DRAWPILESKETCH({SHAPES, int(std::size(SHAPES)), LINES, int(std::size(LINES)), true, LABELS,
                    int(std::size(LABELS)), 0.06375, 0.128581});
}
