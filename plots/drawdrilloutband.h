#pragma once
#include "plots/panelfont.h"
#include "plots/profilepage.h"

// The grey band from the top of a panel down to DRILLOUTDEPTH, labelled "Drill Out" in
// LABELFONT at scale 1; nothing without a drill-out depth.
void DRAWDRILLOUTBAND(const PanelFrame &PANEL, void (*LABELFONT)(double SCALE) = PANELFONT);
