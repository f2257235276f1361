#pragma once
#include "plotdata/profileranges.h"

// The tick buffers and panel ranges of the cyclic liquefaction page
// (XDATALIQUEFACTIONMIN/MAX) and of the flow liquefaction page
// (XDATASTATICLIQUEFACTIONMIN/MAX).
extern ProfileTicks LIQUEFACTIONTICKS, STATICLIQUEFACTIONTICKS;
extern const ProfileRanges LIQUEFACTIONRANGES, STATICLIQUEFACTIONRANGES;
