/*
 * Sets a panel's vertical frame: the level switch, the y extremes, and the axis ends. The deepest
 * point is at the lower end and the surface at the upper end.
 */
#include "plots/paneldepthframe.h"
#include "data/variables.h"
#include "plotdata/seriesextremes.h"

void PANELDEPTHFRAME(PanelFrame &PANEL) {
    PANEL.levels = PLOTINLEVEL != 0;
    const std::span<const float> y(PANEL.Y, PANEL.N > 0 ? static_cast<size_t>(PANEL.N) : 0);
    SERIESEXTREMES(y, PANEL.ylow, PANEL.yhigh);
    PANEL.ylower = PANEL.levels ? PANEL.ylow : PANEL.yhigh;
    PANEL.yupper = PANEL.levels ? static_cast<float>(SURFACELEVEL) : 0.0f;
}
