// Switching between two shown 10,000-point records: the loader with the toolkit running, the
// results grid filled and the pending events of the window processed.
#include "app/calculatedisplaycptdata.h"
#include "bench/benchwindow.h"
#include "data/variables.h"
#include "ui/kit.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RecordSwitch(benchmark::State &state) {
    OPENBENCHTWORECORDS();
    int k = 1;
    for (auto _ : state) {
        CALCULATEDISPLAYCPTDATA(k);
        EventProcess();
        k = 3 - k;
    }
    state.SetItemsProcessed(state.iterations() * MAXPOINTS);
}

} // namespace

BENCHMARK(BM_RecordSwitch)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
