/*
 * Times the engine on a full store: every record from 1 to MAXRECORDS gets a layered sounding,
 * then each iteration computes all of them in turn.
 */
#include "app/initialisevariables.h"
#include "bench/profiles.h"
#include "data/variables.h"
#include "engine/calculatemultipledisplaycptdata.h"

#include <benchmark/benchmark.h>

namespace {

void FillStore() {
    INITIALISEVARIABLES();
    CPTFILENUM = MAXRECORDS;
    for (int k = 1; k <= MAXRECORDS; ++k)
        StoreLayeredRecord(k);
}

void BM_MultipleRecords(benchmark::State &state) {
    FillStore();
    for (auto _ : state) {
        for (int k = 1; k <= MAXRECORDS; ++k)
            CALCULATEMULTIPLEDISPLAYCPTDATA(k);
        benchmark::DoNotOptimize(CPTLIQUEFSU(MAXPOINTS));
    }
    // Items count every point of every record.
    state.SetItemsProcessed(state.iterations() * MAXRECORDS * MAXPOINTS);
}

} // namespace

// Five repetitions, reporting only their aggregates.
BENCHMARK(BM_MultipleRecords)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
