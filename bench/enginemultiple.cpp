#include "app/initialisevariables.h"
#include "data/variables.h"
#include "engine/calculatemultipledisplaycptdata.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// Full store: 100 records of 10,000 points every 0.02 m through alternating sand, silt and
// clay layers, each record shifted a little so no two are alike.
void FillStore() {
    INITIALISEVARIABLES();
    CPTFILENUM = MAXRECORDS;
    for (int k = 1; k <= MAXRECORDS; ++k) {
        CPTLINEALL(k) = MAXPOINTS;
        WATERDEPTHALL(k) = 1.5;
        for (int i = 1; i <= MAXPOINTS; ++i) {
            const double z = 0.02 * i;
            const double layer = std::sin(z / 1.7 + 0.05 * k);
            const double sand = layer > 0.0 ? 1.0 : 0.0;
            CPTDEPTHALL(i, k) = z;
            CPTQCALL(i, k) =
                sand * (4.0 + 0.3 * z) * (1.0 + layer) + (1.0 - sand) * (0.6 + 0.02 * z);
            CPTFSALL(i, k) = sand * (30.0 + 0.5 * z) + (1.0 - sand) * (25.0 + 0.2 * z);
            CPTFUALL(i, k) = sand * 9.81 * (z - 1.5) + (1.0 - sand) * (150.0 + 8.0 * z);
        }
    }
}

void BM_MultipleRecords(benchmark::State &state) {
    FillStore();
    for (auto _ : state) {
        for (int k = 1; k <= MAXRECORDS; ++k)
            CALCULATEMULTIPLEDISPLAYCPTDATA(k);
        benchmark::DoNotOptimize(CPTLIQUEFSU(MAXPOINTS));
    }
    state.SetItemsProcessed(state.iterations() * MAXRECORDS * MAXPOINTS);
}

} // namespace

BENCHMARK(BM_MultipleRecords)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
