#pragma once
#include <vector>

// Smallest and largest of VALUES, NaN skipped; with none, MINX is the largest finite float and
// MAXX its negative.
void MULTIPLOTRANGE(const std::vector<float> &VALUES, float &MINX, float &MAXX);
