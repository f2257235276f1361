#pragma once
#include "plotdata/plotdatastate.h"

// The tick buffers and panel ranges of the cyclic liquefaction page
// (XDATALIQUEFACTIONMIN/MAX) and of the flow liquefaction page
// (XDATASTATICLIQUEFACTIONMIN/MAX).
extern const ProfileRanges LIQUEFACTIONRANGES, STATICLIQUEFACTIONRANGES;
