#pragma once
#include "plotdata/plotdatastate.h"

// The main plot page's tick buffers and its column ranges XDATAMIN and XDATAMAX.
extern const ProfileRanges MAINPLOTRANGES;
