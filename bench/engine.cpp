/*
 * Times the engine on two stored records: a mixed clay, transition and sand profile, and a record
 * where the stress exponent never settles and no zone polygon holds any point. Each benchmark
 * resets every variable and stores both records, then repeats either the whole load of one record
 * or the engine alone, reporting points as items.
 */
#include "app/calculatedisplaycptdata.h"
#include "app/initialisevariables.h"
#include "bench/profiles.h"
#include "data/variables.h"
#include "engine/calculatecptdata.h"
#include "engine/calculatemultipledisplaycptdata.h"
#include "engine/vectormaths.h"

#include <benchmark/benchmark.h>

namespace {

// Resetting first means each benchmark starts from the same two records, whatever an earlier one
// left.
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
    // Items are points, for example 50 iterations report 50 × MAXPOINTS items.
    state.SetItemsProcessed(state.iterations() * MAXPOINTS);
}

void BM_MixedProfile(benchmark::State &state) {
    LoadRecord(state, 1);
}
void BM_PassLimitOutsideEveryPolygon(benchmark::State &state) {
    LoadRecord(state, 2);
}

// The engine alone, without the loader's copies, averaging and display steps, with the scalar
// maths (0), two lanes (1) and the widest vectors the processor has (2).
void BM_EngineAloneMixedProfile(benchmark::State &state) {
    // DenseRange gives 0, 1 or 2, taken directly as the enum value.
    VECTORMATHS = static_cast<VectorMaths>(state.range(0));
    StoreRecords();
    // This untimed call comes first because CALCULATECPTDATA takes no record number and runs on
    // what this load of record 1 leaves.
    CALCULATEMULTIPLEDISPLAYCPTDATA(1);
    for (auto _ : state) {
        CALCULATECPTDATA();
        benchmark::DoNotOptimize(CPTCV(MAXPOINTS));
    }
    state.SetItemsProcessed(state.iterations() * MAXPOINTS);
    // Restored so that benchmarks run later in the same process do not inherit the scalar or
    // two-lane mode.
    VECTORMATHS = VectorMaths::Widest;
}

} // namespace

BENCHMARK(BM_MixedProfile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PassLimitOutsideEveryPolygon)->Unit(benchmark::kMicrosecond);
// Registers three runs, maths:0 to maths:2.
BENCHMARK(BM_EngineAloneMixedProfile)
    ->ArgName("maths")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond);
