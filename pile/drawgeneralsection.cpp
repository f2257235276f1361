/*
 * User-defined section sketch: a grey circle of radius 19 with no dimension lines, carrying the
 * perimeter label at its centre and the area label 5 units below.
 */
#include "pile/drawgeneralsection.h"
#include "pile/pilesketch.h"

#include <iterator>

namespace {

constexpr SketchShape SHAPES[] = {{true, 0, 0, 19, nullptr, nullptr, 0, 240, 240, 240}};
constexpr SketchLabel LABELS[] = {{0, 0, "Perimeter, Ls", 0, 1}, {0, -5, "Area, Ab", 0, 1}};

} // namespace

void DRAWGENERALSECTION() {
    // A null line table with count 0 leaves the line loop empty.
    DRAWPILESKETCH({SHAPES, int(std::size(SHAPES)), nullptr, 0, false, LABELS,
                    int(std::size(LABELS)), 0.06375, 0.126244});
}
