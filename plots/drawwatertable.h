#pragma once
#include "plots/profilepage.h"

// The dashed water-table line across a panel with its marker triangle above it.
void DRAWWATERTABLE(const PanelFrame &PANEL);
