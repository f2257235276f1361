#include "plots/drawpanelyaxis.h"
#include "data/variables.h"
#include "ui/chart.h"
#include "ui/graphics.h"

#include <algorithm>
#include <vector>

void DRAWPANELYAXIS(float XLEFT, bool LEVELS) {
    const int grid = GraphicsRGB(192, 192, 192);
    ChartYTickStep(1, XLEFT);
    ChartYTickLength(1.0);
    ChartDecimals(1);
    // In levels the depth ticks count down from the surface level, so that the top of the
    // axis carries its number as in depths.
    const float top = LEVELS ? static_cast<float>(SURFACELEVEL) : 0.0f;
    const int n = std::min(NUSERY, MAXPOINTS);
    std::vector<float> ticks(static_cast<size_t>(std::max(n, 0)));
    for (int i = 1; i <= n; ++i) {
        const float depth = static_cast<float>(USERYC(i));
        ticks[static_cast<size_t>(i - 1)] = LEVELS ? top - depth : depth;
    }
    ChartYTickValues(ticks.data(), n);
    ChartYNumberAngle(0, 0);
    ChartNumberScale(1.5);
    ChartYNumbering("NT");
    IGrColourN(grid);
    ChartDrawYAxis(0, grid);
}
