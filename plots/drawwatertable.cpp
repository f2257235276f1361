/*
 * Draws a dashed blue water-table line across the panel at WATERDEPTH, placed on the axis by
 * DEPTHONAXIS. It then switches to solid lines for a small triangle marker whose apex touches the
 * line.
 */
#include "plots/drawwatertable.h"
#include "data/variables.h"
#include "plots/depthonaxis.h"
#include "ui/chart.h"
#include "ui/graphics.h"

void DRAWWATERTABLE(const PanelFrame &PANEL) {
    const float xleft = PANEL.xleft, xright = PANEL.xright;
    const float yw = DEPTHONAXIS(static_cast<float>(WATERDEPTH), PANEL.levels);
    IGrColourN(GraphicsRGB(0, 0, 191));
    GraphicsLineType(3);
    GraphicsLineWidth(1);
    ChartLine(xleft, yw, xright, yw);
    // The apex sits three quarters across the panel. The triangle's top edge spans a tenth of the
    // panel width and lies a hundredth of the height toward the top.
    const float p1x = 0.5f * (0.5f * (xleft + xright) + xright);
    const float p2x = p1x - 0.05f * (xright - xleft);
    const float p2y = yw + 0.01f * (PANEL.yupper - PANEL.ylower);
    const float p3x = p2x + 0.1f * (xright - xleft);
    GraphicsLineType(0);
    ChartLine(p1x, yw, p2x, p2y);
    ChartLine(p2x, p2y, p3x, p2y);
    ChartLine(p3x, p2y, p1x, yw);
}
