/*
 * Overwrites, in place, every value lying strictly outside the range with 0.
 */
#include "plotdata/zerooutsiderange.h"

void ZEROOUTSIDERANGE(std::span<float> X, double XMIN, double XMAX) {
    for (float &x : X)
        if (x > XMAX || x < XMIN) x = 0.0f;
}
