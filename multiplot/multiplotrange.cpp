/*
 * Scans the values for their extremes. Seeding with the opposite float limits lets the first value
 * compared replace both.
 */
#include "multiplot/multiplotrange.h"

#include <limits>

void MULTIPLOTRANGE(const std::vector<float> &VALUES, float &MINX, float &MAXX) {
    MINX = std::numeric_limits<float>::max();
    MAXX = -std::numeric_limits<float>::max();
    for (float v : VALUES) {
        if (v < MINX) MINX = v;
        if (v > MAXX) MAXX = v;
    }
}
