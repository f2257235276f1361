#pragma once
// A bar from x = 0 to each point's SBTn zone X at its Y, in the zone's colour; none for a
// value of 0.1 or less.
void DRAWSBTNBARS(const float *X, const float *Y, int N);
