#pragma once
// A full-size record 1 of the benchmarks: 10,000 points of soft clay over sand with a thin
// clay lens, water at 2 m.
#include "data/variables.h"

#include <algorithm>
#include <cmath>

inline void STOREBENCHSOUNDING() {
    CPTFILENUM = 1;
    CPTLINEALL(1) = MAXPOINTS;
    CPTFILENAME(1).set("CPT-BENCH");
    for (int i = 1; i <= MAXPOINTS; ++i) {
        const double z = 0.005 * i;
        const bool sand = z > 20.0 && !(z > 35.0 && z < 37.0);
        const double qc = sand ? 12.0 + 4.0 * std::sin(z) : 0.5 + 0.04 * z;
        CPTDEPTHALL(i, 1) = z;
        CPTQCALL(i, 1) = qc;
        CPTFSALL(i, 1) = qc * (sand ? 6.0 : 40.0);
        CPTFUALL(i, 1) = std::max(0.0, z - 2.0) * 9.81 + (sand ? 0.0 : 300.0 * qc);
    }
}
