#pragma once
#include "plotdata/profileranges.h"

// Automatic x range of the five panels showing plot ids TYPEID(1..5): the ends of the tick
// set of each series' maximum, or the catalogue's fixed range of the id.
void CALCULATEPROFILERANGES(const ProfileRanges &RANGES, const Array1<int, 5> &TYPEID);
