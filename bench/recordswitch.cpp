// Switching between two shown 10,000-point records: the loader with the toolkit running, the
// results grid filled and the pending events of the window processed.
#include "app/calculatedisplaycptdata.h"
#include "app/putrecordlist.h"
#include "bench/benchwindow.h"
#include "data/variables.h"
#include "ui/kit.h"

#include <benchmark/benchmark.h>

namespace {

// The benchmark sounding and a mixed profile as records 1 and 2, in the window on screen.
void TwoRecords() {
    if (!OPENBENCHWINDOW()) return;
    StoreMixedRecord(2);
    CPTFILENUM = 2;
    CPTFILENAME(2).set("CPT-MIXED");
    PUTRECORDLIST(1);
}

void BM_RecordSwitch(benchmark::State &state) {
    TwoRecords();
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
