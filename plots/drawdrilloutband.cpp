#include "plots/drawdrilloutband.h"
#include "data/variables.h"
#include "plots/chartband.h"
#include "ui/chart.h"
#include "ui/graphics.h"

void DRAWDRILLOUTBAND(const PanelFrame &PANEL, void (*LABELFONT)(double SCALE)) {
    if (!(DRILLOUTDEPTH > 0.0)) return;
    const float d = static_cast<float>(DRILLOUTDEPTH);
    const float yb = PANEL.levels ? PANEL.yupper - d : PANEL.yupper + d;
    CHARTBAND(PANEL.xleft, PANEL.xright, yb, PANEL.yupper, GraphicsRGB(218, 218, 218));
    GraphicsColourModel(ColourModelRGB);
    IGrColourN(GraphicsRGB(0, 0, 128));
    GraphicsLineWidth(1);
    GraphicsTextAttribute(3, 1);
    LABELFONT(1.0);
    double gx = 0.0, gy = 0.0;
    ChartToGraphics(0.0625 * PANEL.xleft + 0.9375 * PANEL.xright,
                    PANEL.levels ? yb + 0.2 : yb - 0.2, gx, gy);
    GraphicsTextLayout(2, {}, 0);
    GraphicsText(gx, gy, "Drill Out");
}
