/*
 * Pipe section sketch. A blue-tinted circle of radius 19 is overdrawn by a grey circle of radius
 * 15, leaving only the ring between them as wall. The outer diameter is shown at y 21 with end
 * ticks, and the inner diameter as a dotted line across the hole.
 */
#include "pile/drawpipesection.h"
#include "pile/pilesketch.h"

#include <iterator>

namespace {

// The shapes are drawn in table order, so the inner circle must follow the outer one for the hole
// to show.
constexpr SketchShape SHAPES[] = {{true, 0, 0, 19, nullptr, nullptr, 0, 202, 202, 255},
                                  {true, 0, 0, 15, nullptr, nullptr, 0, 240, 240, 240}};
constexpr SketchLine LINES[] = {
    {-19, 21, 19, 21, true},
    {-19, 19, -19, 23, false},
    {19, 19, 19, 23, false},
    {-15, 0, 15, 0, true},
};
constexpr SketchLabel LABELS[] = {{0, 23, "Diameter,D1", 0, 1}, {0, 2, "Diameter,D2", 0, 1}};

} // namespace

void DRAWPIPESECTION() {
    // The character sizes here are slightly smaller than in the other section sketches.
    DRAWPILESKETCH({SHAPES, int(std::size(SHAPES)), LINES, int(std::size(LINES)), false, LABELS,
                    int(std::size(LABELS)), 0.061625, 0.122035});
}
