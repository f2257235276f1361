#pragma once
#include "plots/profilepage.h"

// The smallest and largest vertical coordinate of a panel's points into its ylow and yhigh;
// NaN never becomes an extreme, and with no points they stay the largest float and its
// negative.
void PANELEXTREMES(PanelFrame &PANEL);
