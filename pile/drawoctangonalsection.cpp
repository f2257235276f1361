/*
 * Octagonal section sketch: a grey 8-point polygon with side flats at x ±18 and top and bottom
 * flats at y ±17.25, plus a dotted width line at y 20 with end ticks.
 */
#include "pile/drawoctangonalsection.h"
#include "pile/pilesketch.h"

#include <iterator>

namespace {

// Vertices run from the upper left flat corner clockwise, pairing XS[i] with YS[i].
constexpr float XS[] = {-18, -7.4558f, 7.4558f, 18, 18, 7.4558f, -7.4558f, -18};
constexpr float YS[] = {7.1452f, 17.25f, 17.25f, 7.1452f, -7.1452f, -17.25f, -17.25f, -7.1452f};
constexpr SketchShape SHAPES[] = {{false, 0, 0, 0, XS, YS, 8, 240, 240, 240}};
constexpr SketchLine LINES[] = {
    {-18, 20, 18, 20, true},
    {-18, 18, -18, 22, false},
    {18, 18, 18, 22, false},
};
constexpr SketchLabel LABELS[] = {{0, 22, "Diameter,D", 0, 1}};

} // namespace

void DRAWOCTANGONALSECTION() {
    DRAWPILESKETCH({SHAPES, int(std::size(SHAPES)), LINES, int(std::size(LINES)), true, LABELS,
                    int(std::size(LABELS)), 0.06375, 0.126244});
}
