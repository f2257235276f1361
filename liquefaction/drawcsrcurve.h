#pragma once
#include "plots/profilepage.h"

// Over a CRR panel (plot id 42): the cyclic stress ratio CPTCSR of the first method, whatever
// the method shown, capped at 0.5, in magenta; then the frame again. Other panels: nothing.
void DRAWCSRCURVE(const PanelFrame &PANEL);
