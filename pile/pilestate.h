#pragma once
// The pile result page's tick buffers, and whether the load-settlement window shows its table.
#include "plotdata/profileranges.h"

struct PileState {
    ProfileTicks PILEPLOTTICKS{};
    int PSCURVETABLESHOWN = 0;
};
extern PileState PILESTATE;

inline constexpr ProfileTicks &PILEPLOTTICKS = PILESTATE.PILEPLOTTICKS;
inline constexpr int &PSCURVETABLESHOWN = PILESTATE.PSCURVETABLESHOWN;
