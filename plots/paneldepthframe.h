#pragma once
#include "plots/profilepage.h"

// The vertical frame of a panel: levels or depths as PLOTINLEVEL says, the smallest and largest
// of its points into ylow and yhigh (NaN never becomes one; with no points they stay the largest
// float and its negative), and the axis from the deepest point up to the surface, at
// SURFACELEVEL on a level plot and at depth 0 otherwise.
void PANELDEPTHFRAME(PanelFrame &PANEL);
