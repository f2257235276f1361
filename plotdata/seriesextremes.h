#pragma once
#include <span>

// Smallest and largest of VALUES compared as floats, NaN never winning; with none, LOW is the
// largest finite float and HIGH its negative.
void SERIESEXTREMES(std::span<const float> VALUES, float &LOW, float &HIGH);
