#pragma once
#include "plots/profilepage.h"

// The six Ic bands of a panel, left to right across its x axis, over the depths of its points.
void DRAWICBANDS(const PanelFrame &PANEL);
