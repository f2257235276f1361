// Pile capacity over a 10,000-point sounding for a circular pile of 0.9 m (averaging window
// of 1.35 m each side), and the same followed by the redraw of the five result panels of an
// open pile tool window at pile length 10 m.
#include "app/calculatedisplaycptdata.h"
#include "bench/benchwindow.h"
#include "data/variables.h"
#include "pile/calculatepilecapacity.h"
#include "pile/loadpileanalysis.h"
#include "pile/pilecapacityperdepth.h"
#include "pile/pilesectionproperties.h"
#include "resources/resourceids.h"

#include <benchmark/benchmark.h>

namespace {

void FullSounding() {
    if (!OPENBENCHWINDOW()) return;
    CALCULATEDISPLAYCPTDATA(1);
    PILELENGTH = 10.0;
    LOADPILEANALYSIS();
}

void BM_PileCapacity(benchmark::State &state) {
    FullSounding();
    double perimeter = 0.0, area = 0.0;
    PILESECTIONPROPERTIES(1, 0.9, 0.0, 0.0, 0.0, perimeter, area);
    for (auto _ : state) {
        PILECAPACITYPERDEPTH(0.9, perimeter, area);
        benchmark::DoNotOptimize(CPTPILEULS(MAXPOINTS));
    }
}
BENCHMARK(BM_PileCapacity)->Unit(benchmark::kMillisecond);

void BM_PileCapacityAndRedraw(benchmark::State &state) {
    FullSounding();
    for (auto _ : state) {
        CALCULATEPILECAPACITY();
        RenderField(IDD_PILETOOL, IDF_PILEPLOT, QSize(1240, 720));
    }
}
BENCHMARK(BM_PileCapacityAndRedraw)->Unit(benchmark::kMillisecond);

} // namespace
