/*
 * Scans a panel's Y values into ylow and yhigh; a negative N counts as no points.
 */
#include "plots/panelextremes.h"
#include "plotdata/seriesextremes.h"

void PANELEXTREMES(PanelFrame &PANEL) {
    const std::span<const float> y(PANEL.Y, PANEL.N > 0 ? static_cast<size_t>(PANEL.N) : 0);
    SERIESEXTREMES(y, PANEL.ylow, PANEL.yhigh);
}
