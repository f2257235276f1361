#include "app/calculatedisplaycptdata.h"
#include "app/initialisevariables.h"
#include "data/variables.h"

#include <benchmark/benchmark.h>

namespace {

// Record 1: 10,000 points every 0.01 m through 2 m layers of clay, transition soil and sand.
void StoreMixedRecord() {
    CPTLINEALL(1) = MAXPOINTS;
    WATERDEPTHALL(1) = 2.0;
    AVERAGEOPTIONALL(1) = 2;
    for (int i = 1; i <= MAXPOINTS; ++i) {
        const double z = 0.01 * i;
        const double u0 = z > 2.0 ? 9.81 * (z - 2.0) : 0.0;
        const int layer = int(z / 2.0) % 3;
        const double ripple = 0.05 * ((i * 7) % 11);
        CPTDEPTHALL(i, 1) = z;
        if (layer == 0) {
            CPTQCALL(i, 1) = 0.6 + 0.01 * z + ripple * 0.2;
            CPTFSALL(i, 1) = 25.0 + 0.3 * z;
            CPTFUALL(i, 1) = u0 + 150.0 + 5.0 * z;
        } else if (layer == 1) {
            CPTQCALL(i, 1) = 2.5 + 0.03 * z + ripple;
            CPTFSALL(i, 1) = 35.0 + 0.2 * z;
            CPTFUALL(i, 1) = u0 + 40.0;
        } else {
            CPTQCALL(i, 1) = 8.0 + 0.15 * z + 4.0 * ripple;
            CPTFSALL(i, 1) = 40.0 + 0.4 * z;
            CPTFUALL(i, 1) = u0;
        }
    }
}

// Record 2: every point at the same shallow depth where the effective stress is 0.01 kPa and
// the normalised values lie far above the chart, so the stress exponent never settles within
// the pass limit and no zone polygon holds the point.
void StoreWorstRecord() {
    CPTLINEALL(2) = MAXPOINTS;
    WATERDEPTHALL(2) = 10.0;
    for (int i = 1; i <= MAXPOINTS; ++i) {
        CPTDEPTHALL(i, 2) = 0.01 / 19.0;
        CPTQCALL(i, 2) = 5.0;
        CPTFSALL(i, 2) = 249.9995;
        CPTFUALL(i, 2) = 0.0;
    }
}

void StoreRecords() {
    INITIALISEVARIABLES();
    CPTFILENUM = 2;
    StoreMixedRecord();
    StoreWorstRecord();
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
