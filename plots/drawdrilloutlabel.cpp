#include "plots/drawdrilloutlabel.h"
#include "data/variables.h"
#include "plots/depthonaxis.h"
#include "plots/drawdrilloutband.h"
#include "ui/chart.h"
#include "ui/graphics.h"

#include <algorithm>

namespace {

// A baseline that keeps the label's line within the frame: a band that ends below the deepest
// point, or a drill-out depth too shallow for the label above its foot, would put it among the
// axis texts outside.
double WithinFrame(const PanelFrame &PANEL, double gy) {
    double gx = 0.0, bottom = 0.0, top = 0.0;
    ChartToGraphics(PANEL.xleft, PANEL.ylower, gx, bottom);
    ChartToGraphics(PANEL.xleft, PANEL.yupper, gx, top);
    const double line = GraphicsTextHeight();
    const double lowest = std::min(bottom, top) + 0.4 * line;
    const double highest = std::max(bottom, top) - 1.1 * line;
    return std::max(lowest, std::min(gy, highest));
}

} // namespace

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
    gy = WithinFrame(PANEL, gy);
    GraphicsTextLayout(2, {}, 0);
    IGrColourN(DRILLOUTGREY);
    GraphicsFillStyle(FillSolid);
    GraphicsTextGround(gx, gy, "Drill Out");
    GraphicsFillStyle(FillHollow);
    IGrColourN(GraphicsRGB(0, 0, 128));
    GraphicsText(gx, gy, "Drill Out");
}
