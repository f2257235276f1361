/*
 * Sets up the panel's x axis with either six explicit ticks or the chart's own, on a linear or
 * logarithmic scale. It draws the axis with grey grid lines and then restores black as the drawing
 * colour.
 */
#include "plots/drawpanelxaxis.h"
#include "ui/chart.h"
#include "ui/graphics.h"

void DRAWPANELXAXIS(TickMode MODE, const float *TICKS, float YLOWER, double NUMBERGAP) {
    const int grid = GraphicsRGB(192, 192, 192);
    ChartXTickStep(1, YLOWER);
    ChartXTickLength(0.5);
    ChartDecimals(-1);
    // Any other mode passes no values, which leaves tick placement to the chart.
    if (MODE == TickMode::Explicit)
        ChartXTickValues(TICKS, 6);
    else
        ChartXTickValues(nullptr, 0);
    ChartAxisTypes(MODE == TickMode::Logarithmic ? "LOG" : "LIN", "LIN");
    ChartXNumberAngle(0, 0);
    ChartNumberGap(NUMBERGAP);
    ChartXNumbering("NT");
    IGrColourN(grid);
    ChartDrawXAxis(0, grid);
    IGrColourN(GraphicsRGB(0, 0, 0));
}
