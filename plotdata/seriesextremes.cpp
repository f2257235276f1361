/*
 * Keeps the running low and high in one pass. NaN fails both comparisons, so it never replaces
 * either.
 */
#include "plotdata/seriesextremes.h"

#include <limits>

void SERIESEXTREMES(std::span<const float> VALUES, float &LOW, float &HIGH) {
    LOW = std::numeric_limits<float>::max();
    HIGH = -std::numeric_limits<float>::max();
    for (float v : VALUES) {
        if (v < LOW) LOW = v;
        if (v > HIGH) HIGH = v;
    }
}
