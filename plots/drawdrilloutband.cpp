/*
 * Draws the grey band across the panel, from its top down to the drill-out depth, converted to a
 * level on level plots.
 */
#include "plots/drawdrilloutband.h"
#include "data/variables.h"
#include "plots/chartband.h"
#include "plots/depthonaxis.h"

void DRAWDRILLOUTBAND(const PanelFrame &PANEL) {
    // The negated test makes a NaN depth draw nothing, like zero or below.
    if (!(DRILLOUTDEPTH > 0.0)) return;
    const float d = static_cast<float>(DRILLOUTDEPTH);
    const float yb = DEPTHONAXIS(d, PANEL.levels);
    CHARTBAND(PANEL.xleft, PANEL.xright, yb, PANEL.yupper, DRILLOUTGREY);
}
