#pragma once
#include "plotdata/profileranges.h"

// Replaces each panel's range by the ends of the tick set of its stored maximum.
void SNAPPROFILERANGES(const ProfileRanges &RANGES, const Array1<int, 5> &TYPEID);
