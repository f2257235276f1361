#pragma once
#include "plots/profilepage.h"

// Backgrounds of a liquefaction panel by plot id: Ic bands (11), LPI bands (56), Qtncs
// bands (30), and the grey excavation band of the cyclic results (42, 43, 55, 56) from the
// ground surface down to LIQUECUTDEPTH.
void DRAWLIQUEFACTIONBANDS(const PanelFrame &PANEL);
