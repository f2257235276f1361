/*
 * Draws the band as a four-corner polygon with every vertex the same colour. The corners go
 * top-left, bottom-left, bottom-right, top-right.
 */
#include "plots/chartband.h"
#include "ui/chart.h"

void CHARTBAND(float A, float B, float YLOW, float YHIGH, int COLOUR) {
    const float xs[4] = {A, A, B, B};
    const float ys[4] = {YHIGH, YLOW, YLOW, YHIGH};
    const int colours[4] = {COLOUR, COLOUR, COLOUR, COLOUR};
    ChartPolygon(xs, ys, colours, 4);
}
