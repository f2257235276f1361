#pragma once
// The level of DEPTH below the ground surface of the record in hand, worked in DEPTH's own
// precision: the 32-bit plots subtract in floats.
#include "data/variables.h"

template <typename T> T DEPTHTOLEVEL(T DEPTH) {
    return static_cast<T>(SURFACELEVEL) - DEPTH;
}
