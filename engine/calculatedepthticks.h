#pragma once
// Depth ticks USERYC(1..NUSERY) of the profile plots from the current record's depths.
void CALCULATEDEPTHTICKS();
