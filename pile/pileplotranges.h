#pragma once
#include "plotdata/profileranges.h"

// The pile result page's tick buffers and its panel ranges XDATAPILEMIN and XDATAPILEMAX.
extern ProfileTicks PILEPLOTTICKS;
extern const ProfileRanges PILEPLOTRANGES;
