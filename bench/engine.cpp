#include "app/calculatedisplaycptdata.h"
#include "app/initialisevariables.h"
#include "bench/profiles.h"
#include "data/variables.h"

#include <benchmark/benchmark.h>

namespace {

void StoreRecords() {
    INITIALISEVARIABLES();
    CPTFILENUM = 2;
    StoreMixedRecord(1);
    StoreWorstRecord(2);
}

void LoadRecord(benchmark::State &state, int k) {
    StoreRecords();
    for (auto _ : state) {
        CALCULATEDISPLAYCPTDATA(k);
        benchmark::DoNotOptimize(CPTCV(MAXPOINTS));
    }
    state.SetItemsProcessed(state.iterations() * MAXPOINTS);
}

void BM_MixedProfile(benchmark::State &state) {
    LoadRecord(state, 1);
}
void BM_PassLimitOutsideEveryPolygon(benchmark::State &state) {
    LoadRecord(state, 2);
}

} // namespace

BENCHMARK(BM_MixedProfile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PassLimitOutsideEveryPolygon)->Unit(benchmark::kMicrosecond);
