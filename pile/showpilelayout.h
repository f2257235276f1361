#pragma once
#include "pile/pilelayoutcaptions.h"

// Fills the pile plot layout dialog (122, selected) for panel FIGID: its caption and list
// from caption list LIST, then the automatic ranges of all five panels, FIGID's in the two
// range fields.
void SHOWPILELAYOUT(PileCaptions LIST);
