#pragma once
#include "plots/profilepage.h"

// The band's grey, packed red + 256 green + 65536 blue.
inline constexpr int DRILLOUTGREY = 218 + 256 * 218 + 65536 * 218;

// The grey band from the top of a panel down to DRILLOUTDEPTH; nothing without a drill-out
// depth.
void DRAWDRILLOUTBAND(const PanelFrame &PANEL);
