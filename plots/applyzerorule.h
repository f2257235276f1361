#pragma once
#include <span>

// Puts at 0 every value of a main plot column strictly outside XMIN..XMAX and every point
// down to the drill-out depth (compared on CPTDEPTH); element i - 1 belongs to point i.
// Values on an end of the range, and NaN, stay as they are.
void APPLYZERORULE(std::span<float> X, double XMIN, double XMAX);
