#include "plots/drawtoolpaneltitles.h"
#include "plots/panelrecordname.h"
#include "ui/chart.h"

#include <string>

void DRAWTOOLPANELTITLES(const PanelFrame &PANEL, std::string_view XTITLE) {
    ChartXTitleGap(0.7);
    if (!XTITLE.empty()) ChartXTitle(XTITLE, "C");
    ChartYTitleGap(0.175 / (PANEL.J - 1 + 0.2));
    const std::string axis = PANEL.levels ? "Level (m) - " : "Depth (m) - ";
    ChartYTitle(axis + PANELRECORDNAME(PANEL.record), "C9");
}
