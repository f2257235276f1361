#include "plots/drawpanelyaxis.h"
#include "data/variables.h"
#include "plots/setupyaxis.h"
#include "ui/chart.h"
#include "ui/graphics.h"

#include <algorithm>
#include <vector>

void DRAWPANELYAXIS(float XLEFT, bool LEVELS) {
    const int grid = GraphicsRGB(192, 192, 192);
    // Levels take the chart's own round ticks: depth ticks counted down from a surface level
    // such as 3.25 m would fall between the numbers one decimal can write.
    std::vector<float> ticks;
    for (int i = 1; !LEVELS && i <= std::min(NUSERY, MAXPOINTS); ++i)
        ticks.push_back(static_cast<float>(USERYC(i)));
    SETUPYAXIS(XLEFT, PANELDEPTHDECIMALS, ticks.data(), static_cast<int>(ticks.size()));
    IGrColourN(grid);
    ChartDrawYAxis(0, grid);
}
