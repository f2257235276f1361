/*
 * Paints background bands behind a liquefaction panel by its plot id: the shared Ic bands,
 * low/moderate/high LPI bands split at 5 and 15, and two Qtncs bands split at 70. On the cyclic
 * result panels it adds a grey band over the excavated depth.
 */
#include "liquefaction/drawliquefactionbands.h"
#include "data/variables.h"
#include "plotdata/plotcatalogue.h"
#include "plots/chartband.h"
#include "plots/depthonaxis.h"
#include "plots/drawicbands.h"
#include "ui/graphics.h"
#include "ui/trace.h"

namespace {

void LpiBands(const PanelFrame &f) {
    const int low = GraphicsRGB(213, 231, 109), moderate = GraphicsRGB(255, 170, 85),
              high = GraphicsRGB(255, 100, 100);
    // Bands stop at the panel's right edge. With xright 12, the low band runs to 5 and the
    // moderate band from 5 to 12, with no high band.
    if (f.xright > 15.0f) {
        CHARTBAND(f.xleft, 5.0f, f.ylower, f.yupper, low);
        CHARTBAND(5.0f, 15.0f, f.ylower, f.yupper, moderate);
        CHARTBAND(15.0f, f.xright, f.ylower, f.yupper, high);
    } else if (f.xright > 5.0f) {
        CHARTBAND(f.xleft, 5.0f, f.ylower, f.yupper, low);
        CHARTBAND(5.0f, f.xright, f.ylower, f.yupper, moderate);
    } else {
        CHARTBAND(f.xleft, f.xright, f.ylower, f.yupper, low);
    }
}

void QtncsBands(const PanelFrame &f) {
    // Pink left of Qtncs 70 and green right of it, over the full panel height.
    CHARTBAND(f.xleft, 70.0f, f.ylower, f.yupper, GraphicsRGB(255, 210, 210));
    CHARTBAND(70.0f, f.xright, f.ylower, f.yupper, GraphicsRGB(200, 240, 201));
}

bool CyclicResult(int id) {
    return id == PlotCrr || id == PlotFos || id == PlotPl || id == PlotLpi;
}

void ExcavationBand(const PanelFrame &f) {
    // A cut depth of zero, a negative one or NaN draws nothing; the negated comparison is what
    // sends NaN away.
    if (!(LIQUECUTDEPTH > 0.0) || !CyclicResult(f.PLOTID)) return;
    const float cut = float(LIQUECUTDEPTH);
    // The cut depth becomes a y position through the panel's levels.
    const float bottom = DEPTHONAXIS(cut, f.levels);
    DebugTraceDouble("LiqueCutDepth = ", LIQUECUTDEPTH);
    DebugTraceReal("YUpper = ", f.yupper);
    DebugTraceReal("YPG(2) = ", bottom);
    CHARTBAND(f.xleft, f.xright, bottom, f.yupper, GraphicsRGB(218, 218, 218));
}

} // namespace

void DRAWLIQUEFACTIONBANDS(const PanelFrame &PANEL) {
    if (PANEL.PLOTID == PlotIc) DRAWICBANDS(PANEL);
    if (PANEL.PLOTID == PlotLpi) LpiBands(PANEL);
    if (PANEL.PLOTID == PlotQtncs) QtncsBands(PANEL);
    // Drawn last, so on the LPI panel the grey band lies over the LPI bands.
    ExcavationBand(PANEL);
}
