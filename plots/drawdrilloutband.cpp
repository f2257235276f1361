#include "plots/drawdrilloutband.h"
#include "data/variables.h"
#include "plots/chartband.h"

void DRAWDRILLOUTBAND(const PanelFrame &PANEL) {
    if (!(DRILLOUTDEPTH > 0.0)) return;
    const float d = static_cast<float>(DRILLOUTDEPTH);
    const float yb = PANEL.levels ? PANEL.yupper - d : PANEL.yupper + d;
    CHARTBAND(PANEL.xleft, PANEL.xright, yb, PANEL.yupper, DRILLOUTGREY);
}
