/*
 * H-section sketch: one 12-point polygon with dimension lines for flange width, overall height,
 * flange thickness and web thickness, each with its label.
 */
#include "pile/drawhsection.h"
#include "pile/pilesketch.h"

#include <iterator>

namespace {

// The outline has flanges spanning x -11..11 between y 12.5 and 16, and mirrored below, joined by
// a web from x -3 to 3.
constexpr float XS[] = {-3, -11, -11, 11, 11, 3, 3, 11, 11, -11, -11, -3};
constexpr float YS[] = {12.5f,  12.5f,  16,  16,  12.5f,  12.5f,
                        -12.5f, -12.5f, -16, -16, -12.5f, -12.5f};
constexpr SketchShape SHAPES[] = {{false, 0, 0, 0, XS, YS, 12, 240, 240, 240}};
// In order: width at y 19 over the top flange, height along x -14.5 from -16 to 16, flange
// thickness at x 16 between 12.5 and 16, and web thickness across the web at y 0. Each is followed
// by its end ticks, except the web line, which has none.
constexpr SketchLine LINES[] = {
    {-11, 19, 11, 19, true},
    {-11, 17, -11, 21, false},
    {11, 17, 11, 21, false},
    {-14.5f, -16, -14.5f, 16, true},
    {-16, -16, -13, -16, false},
    {-16, 16, -13, 16, false},
    {16, 16, 16, 12.5f, true},
    {14.5f, 16, 17.5f, 16, false},
    {14.5f, 12.5f, 17.5f, 12.5f, false},
    {-3, 0, 3, 0, true},
};
// The height label is turned 90 degrees beside the height line, and "T" is the only label with
// justify 0.
constexpr SketchLabel LABELS[] = {{0, 21.5f, "Width,B", 0, 1},
                                  {-21, 0, "Height,H", 90, 1},
                                  {17.5f, 13, "T", 0, 0},
                                  {0, 1.5f, "t", 0, 1}};

} // namespace

void DRAWHSECTION() {
    DRAWPILESKETCH({SHAPES, int(std::size(SHAPES)), LINES, int(std::size(LINES)), false, LABELS,
                    int(std::size(LABELS)), 0.06375, 0.126244});
}
