// Calculation and redraw of the cyclic liquefaction tool page (engine run, ranges, five
// panels, raster at 1366 x 768) for a 10,000-point record, as Calculate does it.
#include "app/calculatedisplaycptdata.h"
#include "bench/benchwindow.h"
#include "data/variables.h"
#include "liquefaction/loadliquefactiontool.h"
#include "liquefaction/updateliquefactiontool.h"
#include "resources/resourceids.h"

#include <benchmark/benchmark.h>

namespace {

void FullSounding() {
    if (!OPENBENCHWINDOW()) return;
    CALCULATEDISPLAYCPTDATA(1);
    LOADLIQUEFACTIONTOOL();
}

void BM_CyclicToolCalculate(benchmark::State &state) {
    FullSounding();
    for (auto _ : state) {
        UPDATELIQUEFACTIONTOOL();
        RenderField(IDD_CYCLICTOOL, IDF_CYCLICPLOT, QSize(1366, 768));
    }
}
BENCHMARK(BM_CyclicToolCalculate)->Unit(benchmark::kMillisecond);

} // namespace
