// Redraw of the main plot page (display list and raster at 1366 x 768) for five
// 10,000-point columns including SBTn and Ic, and the fill of the 10,000-row results grid.
#include "app/calculatedisplaycptdata.h"
#include "bench/benchwindow.h"
#include "data/variables.h"
#include "plots/displaygeneralcptdata.h"
#include "plots/plotcptdatatab1.h"
#include "resources/resourceids.h"

#include <benchmark/benchmark.h>

namespace {

// A full-size sounding: soft clay over sand with a thin clay lens, water at 2 m.
void FullSounding() {
    if (!OPENBENCHWINDOW()) return;
    PLOTTYPE(1) = 1;
    PLOTTYPE(2) = 14;
    PLOTTYPE(3) = 11;
    PLOTTYPE(4) = 8;
    PLOTTYPE(5) = 5;
    CALCULATEDISPLAYCPTDATA(1);
}

void BM_MainPlotRedraw(benchmark::State &state) {
    FullSounding();
    for (auto _ : state) {
        PLOTCPTDATATAB1();
        RenderField(IDD_MAINPLOT, IDF_MAINPLOT, QSize(1366, 768));
    }
}
BENCHMARK(BM_MainPlotRedraw)->Unit(benchmark::kMillisecond);

void BM_GeneralGridFill(benchmark::State &state) {
    FullSounding();
    for (auto _ : state)
        DISPLAYGENERALCPTDATA();
}
BENCHMARK(BM_GeneralGridFill)->Unit(benchmark::kMillisecond);

} // namespace
