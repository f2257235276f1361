#include "plots/drawdrilloutlabel.h"
#include "data/variables.h"
#include "plots/depthonaxis.h"
#include "plots/drawdrilloutband.h"
#include "ui/chart.h"
#include "ui/graphics.h"

void DRAWDRILLOUTLABEL(const PanelFrame &PANEL, void (*LABELFONT)(double SCALE)) {
    if (!(DRILLOUTDEPTH > 0.0)) return;
    const float d = static_cast<float>(DRILLOUTDEPTH);
    const float yb = DEPTHONAXIS(d, PANEL.levels);
    GraphicsColourModel(ColourModelRGB);
    GraphicsLineWidth(1);
    GraphicsTextAttribute(3, 1);
    LABELFONT(1.0);
    double gx = 0.0, gy = 0.0;
    ChartToGraphics(0.0625 * PANEL.xleft + 0.9375 * PANEL.xright,
                    PANEL.levels ? yb + 0.2 : yb - 0.2, gx, gy);
    GraphicsTextLayout(2, {}, 0);
    IGrColourN(DRILLOUTGREY);
    GraphicsFillStyle(FillSolid);
    GraphicsTextGround(gx, gy, "Drill Out");
    GraphicsFillStyle(FillHollow);
    IGrColourN(GraphicsRGB(0, 0, 128));
    GraphicsText(gx, gy, "Drill Out");
}
