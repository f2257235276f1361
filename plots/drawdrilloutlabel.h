#pragma once
#include "plots/panelfont.h"
#include "plots/profilepage.h"

// "Drill Out" at the foot of the drill-out band, kept within the frame, in LABELFONT at scale 1,
// on a ground of the band's grey so that no grid line crosses it; nothing without a drill-out
// depth.
void DRAWDRILLOUTLABEL(const PanelFrame &PANEL, void (*LABELFONT)(double SCALE) = PANELFONT);
