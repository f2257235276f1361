// Drawing of the SBTn chart with 10,000 points inside the frame: the display list alone, and
// with its raster at about the field's size on screen.
#include "bench/benchwindow.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "sbtnchart/loadsbtnplot.h"
#include "sbtnchart/showsbtnplot.h"
#include "ui/displaylist.h"
#include "ui/internal.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// Points spread over the whole chart, none on its frame, in the window on screen.
void FullRecord() {
    if (!OPENBENCHWINDOW()) return;
    CPTLINE = MAXPOINTS;
    for (int i = 1; i <= MAXPOINTS; ++i) {
        CPTFR(i) = std::pow(10.0, -0.99 + 1.98 * std::fmod(i * 0.618034, 1.0));
        CPTQTN(i) = std::pow(10.0, 0.01 + 2.98 * std::fmod(i * 0.414214, 1.0));
    }
    // Shown, as the window is when it paints.
    SHOWSBTNPLOT();
}

void BM_SbtnChartDraw(benchmark::State &state) {
    FullRecord();
    for (auto _ : state) {
        LOADSBTNPLOT();
        benchmark::DoNotOptimize(UiGraphicsList(IDD_SBTNCHART, IDF_SBTNCHART)->items.size());
    }
}
BENCHMARK(BM_SbtnChartDraw)->Unit(benchmark::kMillisecond);

void BM_SbtnChartDrawAndRaster(benchmark::State &state) {
    FullRecord();
    for (auto _ : state) {
        LOADSBTNPLOT();
        RenderField(IDD_SBTNCHART, IDF_SBTNCHART, QSize(600, 600));
    }
}
BENCHMARK(BM_SbtnChartDrawAndRaster)->Unit(benchmark::kMillisecond);

} // namespace
