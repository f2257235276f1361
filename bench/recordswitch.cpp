// Switching between two shown 10,000-point records: the loader with the toolkit running, the
// results grid filled and the pending events of the window processed.
#include "app/calculatedisplaycptdata.h"
#include "app/initialisevariables.h"
#include "app/loadmaingui.h"
#include "app/putrecordlist.h"
#include "bench/profiles.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "ui/kit.h"
#include "ui/window.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RecordSwitch(benchmark::State &state) {
    INITIALISEVARIABLES();
    KitInit();
    WindowOpen(39, 1366, 768, IDM_START, "TERVOX");
    LOADMAINGUI();
    StoreSoundingRecord();
    StoreMixedRecord(2);
    CPTFILENUM = 2;
    CPTFILENAME(2).set("CPT-MIXED");
    PUTRECORDLIST(1);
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
