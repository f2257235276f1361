// Replay of a full-size profile chart: five 10,000-point curves with axes and bands.
#include "ui/graphics.h"
#include "ui/chart.h"
#include "ui/displaylist.h"
#include "ui/kit.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

// Records the five-column chart into whichever display list is selected, without rendering it.
// Depths step 0.005, so 10,000 points reach 50, the top of the 0 to 50 units.
void DrawFiveCurves(int points) {
    std::vector<float> depth(static_cast<std::size_t>(points)), x(depth.size());
    for (int i = 0; i < points; ++i)
        depth[std::size_t(i)] = 0.005f * float(i + 1);
    IGrArea(0.0, 0.0, 1.0, 1.0);
    GraphicsClearArea();
    GraphicsColourModel(ColourModelRGB);
    // Each column's curve lies between 5 and 45 around 25. Its frequency rises with the column
    // number, so no two curves match.
    for (int column = 1; column <= 5; ++column) {
        for (int i = 0; i < points; ++i)
            x[std::size_t(i)] = 25.0f + 20.0f * std::sin(0.01f * float(i) * float(column));
        ChartNewGraph(6, 1, points, 0, 1);
        ChartGraphOption("G");
        ChartSetStyle(1, 0, 0, 0, GraphicsRGB(0, 0, 255), GraphicsRGB(0, 0, 255), 1);
        ChartUnits(0.0, 50.0, 50.0, 0.0);
        // Column c spans 0.2(c−1)+0.045 to 0.2c−0.02 of the width. Column 1 runs from 0.045 to
        // 0.18, and column 5 from 0.845 to 0.98.
        ChartArea(0.2 * (column - 1) + 0.045, 0.075, 0.2 * column - 0.02, 0.95);
        // A grey four-corner band over x 0 to 50 and y 0 to 5.
        const float bx[4] = {0, 0, 50, 50}, by[4] = {0, 5, 5, 0};
        const int grey = GraphicsRGB(218, 218, 218);
        const int bc[4] = {grey, grey, grey, grey};
        ChartPolygon(bx, by, bc, 4);
        IGrColourN(GraphicsRGB(0, 0, 128));
        WGrTextFont(100, 0, 0.0072, 0.025, "Arial");
        ChartXTitle("qc (MPa)", "C");
        // The gap shrinks with the column: column 1 gets 0.15/0.2 = 0.75, and column 2 gets
        // 0.15/1.2 = 0.125.
        ChartYTitleGap(0.15 / ((column - 1) + 0.2));
        ChartYTitle("Depth (m)", "C9");
        IGrColourN(0);
        ChartDrawBorder();
        const float ticks[6] = {0, 10, 20, 30, 40, 50};
        ChartXTickValues(ticks, 6);
        ChartXNumbering("NT");
        IGrColourN(GraphicsRGB(192, 192, 192));
        ChartDrawXAxis(1);
        ChartYTickValues();
        ChartDecimals(1);
        ChartYNumbering("NT");
        ChartDrawYAxis(1);
        ChartPlotData(x.data(), depth.data(), points);
        IGrColourN(0);
        ChartDrawBorder();
    }
}

void BM_RenderFiveCurves(benchmark::State &state) {
    KitInit();
    DisplayList list;
    GraphicsSelectList(&list);
    // The chart is recorded once, outside the loop, so only rasterising the finished list is
    // timed.
    DrawFiveCurves(10000);
    const QSize size(1366, 768);
    for (auto _ : state) {
        QImage image = DisplayListRender(list, size, QRectF(0, 0, 1, 1));
        benchmark::DoNotOptimize(image.bits());
    }
    // Deselected before the local list goes out of scope, so later drawing calls cannot reach it.
    GraphicsSelectList(nullptr);
}
BENCHMARK(BM_RenderFiveCurves)->Unit(benchmark::kMillisecond);

void BM_DrawAndRenderFiveCurves(benchmark::State &state) {
    KitInit();
    DisplayList list;
    GraphicsSelectList(&list);
    const QSize size(1366, 768);
    for (auto _ : state) {
        // Recording inside the loop times building and rasterising together. The difference from
        // BM_RenderFiveCurves is the cost of building the chart.
        DrawFiveCurves(10000);
        QImage image = DisplayListRender(list, size, QRectF(0, 0, 1, 1));
        benchmark::DoNotOptimize(image.bits());
    }
    GraphicsSelectList(nullptr);
}
BENCHMARK(BM_DrawAndRenderFiveCurves)->Unit(benchmark::kMillisecond);

} // namespace
