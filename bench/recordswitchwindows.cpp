// Switching between two shown 10,000-point records with the pile, cyclic and flow tools, the
// single plot of qc and the SBTn chart open: the list's selection, the loader with every window
// following the record, and the pending events of the windows processed.
#include "app/calculatedisplaycptdata.h"
#include "bench/benchwindow.h"
#include "data/variables.h"
#include "liquefaction/loadliquefactiontool.h"
#include "liquefaction/loadstaticliquefactiontool.h"
#include "pile/loadpileanalysis.h"
#include "sbtnchart/showsbtnplot.h"
#include "singleplot/loadcptsingleplot.h"
#include "ui/kit.h"

#include <benchmark/benchmark.h>

namespace {

// The benchmark sounding and a mixed profile as records 1 and 2, every window open on record 1.
void TwoRecordsAndWindows() {
    if (!OPENBENCHTWORECORDS()) return;
    CALCULATEDISPLAYCPTDATA(1);
    PILELENGTH = 10.0;
    LOADPILEANALYSIS();
    LOADLIQUEFACTIONTOOL();
    LOADSTATICLIQUEFACTIONTOOL();
    SINGLEPLOTTYPE = 1;
    LOADCPTSINGLEPLOT(SINGLEPLOTTYPE);
    SHOWSBTNPLOT();
    EventProcess();
}

void BM_RecordSwitchWindows(benchmark::State &state) {
    TwoRecordsAndWindows();
    int k = 2;
    for (auto _ : state) {
        PUTRECORDLIST(k);
        CALCULATEDISPLAYCPTDATA(k);
        EventProcess();
        k = 3 - k;
    }
    state.SetItemsProcessed(state.iterations() * MAXPOINTS);
}

} // namespace

BENCHMARK(BM_RecordSwitchWindows)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
