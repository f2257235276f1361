#pragma once
// Full-size soundings that the benchmarks run on; the engine's regression test stores the
// same records so that what is measured is also what is held fixed.
#include "bench/benchsounding.h"
#include "data/variables.h"

#include <cmath>

// 10,000 points every 0.01 m through 2 m layers of clay, transition soil and sand.
inline void StoreMixedRecord(int k) {
    CPTLINEALL(k) = MAXPOINTS;
    WATERDEPTHALL(k) = 2.0;
    AVERAGEOPTIONALL(k) = 2;
    for (int i = 1; i <= MAXPOINTS; ++i) {
        const double z = 0.01 * i;
        const double u0 = z > 2.0 ? 9.81 * (z - 2.0) : 0.0;
        const int layer = int(z / 2.0) % 3;
        const double ripple = 0.05 * ((i * 7) % 11);
        CPTDEPTHALL(i, k) = z;
        if (layer == 0) {
            CPTQCALL(i, k) = 0.6 + 0.01 * z + ripple * 0.2;
            CPTFSALL(i, k) = 25.0 + 0.3 * z;
            CPTFUALL(i, k) = u0 + 150.0 + 5.0 * z;
        } else if (layer == 1) {
            CPTQCALL(i, k) = 2.5 + 0.03 * z + ripple;
            CPTFSALL(i, k) = 35.0 + 0.2 * z;
            CPTFUALL(i, k) = u0 + 40.0;
        } else {
            CPTQCALL(i, k) = 8.0 + 0.15 * z + 4.0 * ripple;
            CPTFSALL(i, k) = 40.0 + 0.4 * z;
            CPTFUALL(i, k) = u0;
        }
    }
}

// Every point at the same shallow depth where the effective stress is 0.01 kPa and the
// normalised values lie far above the chart, so the stress exponent never settles within
// the pass limit and no zone polygon holds the point.
inline void StoreWorstRecord(int k) {
    CPTLINEALL(k) = MAXPOINTS;
    WATERDEPTHALL(k) = 10.0;
    for (int i = 1; i <= MAXPOINTS; ++i) {
        CPTDEPTHALL(i, k) = 0.01 / 19.0;
        CPTQCALL(i, k) = 5.0;
        CPTFSALL(i, k) = 249.9995;
        CPTFUALL(i, k) = 0.0;
    }
}

// The main plot's sounding as record 1 (the record count becomes 1), water at 2 m.
inline void StoreSoundingRecord() {
    STOREBENCHSOUNDING();
    WATERDEPTHALL(1) = 2.0;
    DRILLOUTDEPTHALL(1) = 1.0;
}

// Alternating sand, silt and clay layers, a point every step metres, shifted a little with k
// so that no two records are alike.
inline void StoreLayeredRecord(int k, double step = 0.02) {
    CPTLINEALL(k) = MAXPOINTS;
    WATERDEPTHALL(k) = 1.5;
    for (int i = 1; i <= MAXPOINTS; ++i) {
        const double z = step * i;
        const double layer = std::sin(z / 1.7 + 0.05 * k);
        const double sand = layer > 0.0 ? 1.0 : 0.0;
        CPTDEPTHALL(i, k) = z;
        CPTQCALL(i, k) = sand * (4.0 + 0.3 * z) * (1.0 + layer) + (1.0 - sand) * (0.6 + 0.02 * z);
        CPTFSALL(i, k) = sand * (30.0 + 0.5 * z) + (1.0 - sand) * (25.0 + 0.2 * z);
        CPTFUALL(i, k) = sand * 9.81 * (z - 1.5) + (1.0 - sand) * (150.0 + 8.0 * z);
    }
}
