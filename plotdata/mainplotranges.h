#pragma once
#include "plotdata/profileranges.h"

// The main plot page's tick buffers and its column ranges XDATAMIN and XDATAMAX.
extern ProfileTicks MAINPLOTTICKS;
extern const ProfileRanges MAINPLOTRANGES;
