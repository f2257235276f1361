#include "pile/pilesectionlimits.h"

namespace {

// Larger than any pile; the area and perimeter formulas stay finite. The least is a thin
// steel wall: the settlement divides by the area.
constexpr double LEAST = 0.001, LARGEST = 1000.0;
constexpr int PIPE = 4;

// Every dimension is a size, but a pipe may be closed (inside diameter 0).
constexpr FieldLimits Row(int type, int row) {
    const bool closable = type == PIPE && row == 1;
    return {PILEDIMENSIONFIELDS[row], PILESECTIONROWS[type][row], closable ? 0.0 : LEAST, LARGEST,
            false};
}

} // namespace

const FieldLimits PILESECTIONLIMITS[PILESECTIONTYPES][4] = {
    {Row(0, 0), Row(0, 1), Row(0, 2), Row(0, 3)}, {Row(1, 0), Row(1, 1), Row(1, 2), Row(1, 3)},
    {Row(2, 0), Row(2, 1), Row(2, 2), Row(2, 3)}, {Row(3, 0), Row(3, 1), Row(3, 2), Row(3, 3)},
    {Row(4, 0), Row(4, 1), Row(4, 2), Row(4, 3)}, {Row(5, 0), Row(5, 1), Row(5, 2), Row(5, 3)},
};
