#pragma once
#include <span>

// Puts at 0 every value strictly outside XMIN..XMAX; values on an end, and NaN, stay as they
// are.
void ZEROOUTSIDERANGE(std::span<float> X, double XMIN, double XMAX);
