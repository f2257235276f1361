/*
 * Maps section type numbers to their sketch functions through a table in list order: 1 circular, 2
 * rectangular, 3 octagonal, 4 H, 5 pipe, 6 general.
 */
#include "pile/drawpilesection.h"
#include "pile/drawcircularsection.h"
#include "pile/drawgeneralsection.h"
#include "pile/drawhsection.h"
#include "pile/drawoctangonalsection.h"
#include "pile/drawpipesection.h"
#include "pile/drawrectangularsection.h"

namespace {
// The entry order is the section type order, so reordering it changes which sketch each type
// draws.
constexpr void (*SKETCHES[])() = {DRAWCIRCULARSECTION,   DRAWRECTANGULARSECTION,
                                  DRAWOCTANGONALSECTION, DRAWHSECTION,
                                  DRAWPIPESECTION,       DRAWGENERALSECTION};
} // namespace

void DRAWPILESECTION(int ITEM) {
    // The bounds 1..6 match the six table entries. Any other value draws nothing and leaves the
    // field as it was.
    if (ITEM >= 1 && ITEM <= 6) SKETCHES[ITEM - 1]();
}
