// Opening of the single-parameter plot window on a 10,000-point record: series, automatic
// range, the 10,000-row table and the drawing, for qc and for Ic with its bands.
#include "app/calculatedisplaycptdata.h"
#include "app/initialisevariables.h"
#include "app/loadmaingui.h"
#include "app/putrecordlist.h"
#include "bench/benchsounding.h"
#include "data/variables.h"
#include "plots/loadcptsingleplot.h"
#include "resources/resourceids.h"
#include "ui/displaylist.h"
#include "ui/internal.h"
#include "ui/kit.h"
#include "ui/window.h"

#include <benchmark/benchmark.h>

namespace {

// The benchmarks' stored sounding, water at 2 m, drill-out to 1 m.
void Sounding() {
    static bool done = false;
    if (done) return;
    done = true;
    INITIALISEVARIABLES();
    KitInit();
    WindowOpen(39, 1366, 768, IDM_START, "TERVOX");
    LOADMAINGUI();
    STOREBENCHSOUNDING();
    WATERDEPTHALL(1) = 2.0;
    DRILLOUTDEPTHALL(1) = 1.0;
    PUTRECORDLIST(1);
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
