#pragma once
// Where DEPTH falls on a depth axis: its level below the record's surface on a level plot,
// itself otherwise, in DEPTH's own precision.
#include "plots/depthtolevel.h"

template <typename T> T DEPTHONAXIS(T DEPTH, bool LEVELS) {
    return LEVELS ? DEPTHTOLEVEL(DEPTH) : DEPTH;
}
