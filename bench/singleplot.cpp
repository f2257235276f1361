// Opening of the single-parameter plot window on a 10,000-point record: series, automatic
// range, the 10,000-row table and the drawing, for qc and for Ic with its bands.
#include "app/calculatedisplaycptdata.h"
#include "bench/benchwindow.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "singleplot/loadcptsingleplot.h"
#include "ui/displaylist.h"
#include "ui/internal.h"

#include <benchmark/benchmark.h>

namespace {

// The benchmarks' stored sounding, water at 2 m, drill-out to 1 m.
void Sounding() {
    if (!OPENBENCHWINDOW()) return;
    CALCULATEDISPLAYCPTDATA(1);
}

void BM_SinglePlotOpen(benchmark::State &state) {
    Sounding();
    for (auto _ : state) {
        SINGLEPLOTTYPE = int(state.range(0));
        LOADCPTSINGLEPLOT(SINGLEPLOTTYPE);
        benchmark::DoNotOptimize(UiGraphicsList(IDD_SINGLEPLOT, IDF_SINGLEPLOT)->items.size());
    }
}
BENCHMARK(BM_SinglePlotOpen)->Arg(1)->Arg(11)->Unit(benchmark::kMillisecond);

} // namespace
