#pragma once
// The y axis of a profile panel along x = XLEFT, with grid lines at the depth ticks of the
// working set, counted down from the surface level in a level plot.
void DRAWPANELYAXIS(float XLEFT, bool LEVELS);

// The decimals its numbers are written with.
inline constexpr int PANELDEPTHDECIMALS = 1;
