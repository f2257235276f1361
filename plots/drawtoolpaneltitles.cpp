/*
 * Sets a tool panel's axis titles: the x title only when XTITLE has text, then a y title joining
 * the depth-axis wording and the panel record's name.
 */
#include "plots/drawtoolpaneltitles.h"
#include "plots/depthaxistitle.h"
#include "plots/panelrecordname.h"
#include "ui/chart.h"

#include <string>

void DRAWTOOLPANELTITLES(const PanelFrame &PANEL, std::string_view XTITLE) {
    ChartXTitleGap(0.7);
    if (!XTITLE.empty()) ChartXTitle(XTITLE, "C");
    ChartYTitleGap(0.175 / (PANEL.J - 1 + 0.2));
    ChartYTitle(DEPTHAXISTITLE(PANEL.levels) + " - " + PANELRECORDNAME(PANEL.record), "C9");
}
