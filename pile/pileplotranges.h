#pragma once
#include "pile/pilestate.h"

// The pile result page's tick buffers and its panel ranges XDATAPILEMIN and XDATAPILEMAX.
extern const ProfileRanges PILEPLOTRANGES;
