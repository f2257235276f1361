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
    // Levels take the chart's own round ticks: depth ticks counted down from a surface level
    // such as 3.25 m would fall between the numbers one decimal can write.
    if (LEVELS) {
        ChartYTickValues(nullptr, 0);
    } else {
        const int n = std::min(NUSERY, MAXPOINTS);
        std::vector<float> ticks(static_cast<size_t>(std::max(n, 0)));
        for (int i = 1; i <= n; ++i)
            ticks[static_cast<size_t>(i - 1)] = static_cast<float>(USERYC(i));
        ChartYTickValues(ticks.data(), n);
    }
    ChartYNumberAngle(0, 0);
    ChartNumberScale(1.5);
    ChartYNumbering("NT");
    IGrColourN(grid);
    ChartDrawYAxis(0, grid);
}
