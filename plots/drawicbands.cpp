/*
 * Fills six adjacent bands, each running from the previous boundary to the next fixed limit. The
 * last band runs to the panel's right edge.
 */
#include "plots/drawicbands.h"
#include "plots/chartband.h"
#include "ui/graphics.h"

namespace {

const float icLimits[5] = {1.31f, 2.05f, 2.6f, 2.95f, 3.6f};
const int icColours[6][3] = {{239, 155, 73}, {192, 162, 100}, {124, 197, 161},
                             {68, 146, 133}, {73, 87, 120},   {183, 104, 62}};

} // namespace

void DRAWICBANDS(const PanelFrame &PANEL) {
    // Each band starts where the one before ended. For example, band 2 spans 1.31 to 2.05.
    float a = PANEL.xleft;
    for (int band = 0; band < 6; ++band) {
        const float b = band < 5 ? icLimits[band] : PANEL.xright;
        const int(&c)[3] = icColours[band];
        CHARTBAND(a, b, PANEL.ylow, PANEL.yhigh, GraphicsRGB(c[0], c[1], c[2]));
        a = b;
    }
}
