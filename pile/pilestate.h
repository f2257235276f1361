#pragma once
// The pile result page's tick buffers.
#include "plotdata/profileranges.h"

struct PileState {
    ProfileTicks PILEPLOTTICKS{};
};
extern PileState PILESTATE;

inline constexpr ProfileTicks &PILEPLOTTICKS = PILESTATE.PILEPLOTTICKS;
