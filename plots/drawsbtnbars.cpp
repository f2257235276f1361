/*
 * Draws a horizontal bar at each point's y, from x = 0 to its zone value, in its zone's colour.
 */
#include "plots/drawsbtnbars.h"
#include "plots/sbtnzonecolours.h"
#include "ui/chart.h"
#include "ui/graphics.h"

void DRAWSBTNBARS(const float *X, const float *Y, int N) {
    for (int i = 0; i < N; ++i) {
        const int z = static_cast<int>(X[i]);
        // A zone outside 1..9 keeps the colour set for an earlier point.
        if (z >= 1 && z <= 9) {
            const int(&c)[3] = SBTNZONECOLOURS[z - 1];
            GraphicsColourModel(ColourModelRGB);
            IGrColourN(GraphicsRGB(c[0], c[1], c[2]));
        }
        // A value of 0.1 or below, or NaN, draws no bar.
        if (!(X[i] > 0.1f)) continue;
        GraphicsLineType(0);
        GraphicsLineWidth(2);
        ChartLine(0.0, Y[i], X[i], Y[i]);
    }
}
