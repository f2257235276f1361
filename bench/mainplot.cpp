// Redraw of the main plot page (display list and raster at 1366 x 768) for five
// 10,000-point columns including SBTn and Ic, and the fill of the 10,000-row results grid.
#include "bench/benchwindow.h"
#include "plots/displaygeneralcptdata.h"
#include "plots/plotcptdatatab1.h"
#include "resources/resourceids.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MainPlotRedraw(benchmark::State &state) {
    OPENBENCHMAINPAGE();
    for (auto _ : state) {
        PLOTCPTDATATAB1();
        RenderField(IDD_MAINPLOT, IDF_MAINPLOT, QSize(1366, 768));
    }
}
BENCHMARK(BM_MainPlotRedraw)->Unit(benchmark::kMillisecond);

void BM_GeneralGridFill(benchmark::State &state) {
    OPENBENCHMAINPAGE();
    for (auto _ : state)
        DISPLAYGENERALCPTDATA();
}
BENCHMARK(BM_GeneralGridFill)->Unit(benchmark::kMillisecond);

} // namespace
