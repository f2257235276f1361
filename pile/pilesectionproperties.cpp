#include "pile/pilesectionproperties.h"

namespace {
constexpr double PI = 3.141592653589793;
} // namespace

// The H section and the pipe bear on the gross area of their outline, so the web, flange
// and wall thicknesses play no part.
void PILESECTIONPROPERTIES(int type, double d1, double d2, double, double, double &perimeter,
                           double &area) {
    switch (type) {
    case 1:
    case 5:
        perimeter = PI * d1;
        area = 0.25 * PI * d1 * d1;
        return;
    case 2:
    case 4:
        perimeter = 2.0 * (d1 + d2);
        area = d1 * d2;
        return;
    case 3:
        perimeter = 8.0 * d1 / 2.414213562373095;
        area = 2.0 * d1 * d1 * 0.41421356237309515;
        return;
    case 6:
        perimeter = d1;
        area = d2;
        return;
    default:
        return;
    }
}
