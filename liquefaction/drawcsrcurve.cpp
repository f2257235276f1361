/*
 * Draws the CSR curve over the CRR panel. For each depth point it caps CPTCSR at 0.5, converts the
 * chart point to graphics coordinates and gathers unbroken runs. Each run is drawn as a magenta
 * polyline, then the colour goes back to black and the frame is redrawn.
 */
#include "liquefaction/drawcsrcurve.h"
#include "data/variables.h"
#include "plotdata/plotcatalogue.h"
#include "ui/chart.h"
#include "ui/graphics.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A point without a value breaks the curve, as it does the data curves.
void Polyline(std::vector<float> &xs, std::vector<float> &ys) {
    // A run of a single point is dropped, since a line needs two. Clearing lets the next run start
    // empty.
    if (xs.size() > 1) ChartPolyline(xs.data(), ys.data(), int(xs.size()));
    xs.clear();
    ys.clear();
}

} // namespace

void DRAWCSRCURVE(const PanelFrame &PANEL) {
    if (PANEL.PLOTID != PlotCrr) return;
    GraphicsColourModel(ColourModelRGB);
    IGrColourN(GraphicsRGB(255, 0, 255));
    std::vector<float> xs, ys;
    xs.reserve(std::size_t(std::max(PANEL.N, 0)));
    ys.reserve(xs.capacity());
    for (int i = 1; i <= PANEL.N; ++i) {
        // CPTCSR is indexed from 1 and PANEL.Y from 0. A CSR of 0.7 becomes 0.5, and a NaN stays
        // NaN because std::min returns its first argument, so the test below catches it.
        const float c = std::min(float(CPTCSR(i)), 0.5f);
        const float y = PANEL.Y[i - 1];
        if (!std::isfinite(c) || !std::isfinite(y)) {
            Polyline(xs, ys);
            continue;
        }
        double gx = 0.0, gy = 0.0;
        ChartToGraphics(c, y, gx, gy);
        xs.push_back(float(gx));
        ys.push_back(float(gy));
    }
    Polyline(xs, ys);
    IGrColourN(GraphicsRGB(0, 0, 0));
    // The border is drawn again so the curve does not cover it.
    ChartDrawBorder();
}
