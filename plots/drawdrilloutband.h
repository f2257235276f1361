#pragma once
#include "plots/profilepage.h"

// The grey band from the top of a panel down to DRILLOUTDEPTH, labelled "Drill Out"; nothing
// without a drill-out depth.
void DRAWDRILLOUTBAND(const PanelFrame &PANEL);
