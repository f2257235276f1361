#pragma once
// The tick buffers of the main plot page and of the two liquefaction pages.
#include "plotdata/profileranges.h"

struct PlotDataState {
    ProfileTicks MAINPLOTTICKS{}, LIQUEFACTIONTICKS{}, STATICLIQUEFACTIONTICKS{};
};
extern PlotDataState PLOTDATASTATE;

inline constexpr ProfileTicks &MAINPLOTTICKS = PLOTDATASTATE.MAINPLOTTICKS;
inline constexpr ProfileTicks &LIQUEFACTIONTICKS = PLOTDATASTATE.LIQUEFACTIONTICKS;
inline constexpr ProfileTicks &STATICLIQUEFACTIONTICKS = PLOTDATASTATE.STATICLIQUEFACTIONTICKS;
