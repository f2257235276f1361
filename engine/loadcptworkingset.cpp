/*
 * Fills the working arrays for record K: the point count, the record's settings, unaveraged copies
 * of depth, qc, fs and u2, then qc, fs and u2 averaged from the record's columns as AVERAGEOPTION
 * directs.
 */
#include "engine/loadcptworkingset.h"
#include "data/getrecordsettings.h"
#include "data/variables.h"
#include "engine/averagecptseries.h"

namespace {

void CopyPoints(int K, int n) {
    for (int i = 1; i <= n; ++i) {
        CPTDEPTH(i) = CPTDEPTHALL(i, K);
        CPTQCIN(i) = CPTQCALL(i, K);
        CPTFSIN(i) = CPTFSALL(i, K);
        CPTFUIN(i) = CPTFUALL(i, K);
    }
}

} // namespace

void LOADCPTWORKINGSET(int K) {
    const int n = CPTLINEALL(K);
    CPTLINE = n;
    GETRECORDSETTINGS(K, true);
    CopyPoints(K, n);
    AVERAGECPTSERIES(CPTQCALL.column(K), n, AVERAGEOPTION, CPTQC.data());
    AVERAGECPTSERIES(CPTFSALL.column(K), n, AVERAGEOPTION, CPTFS.data());
    AVERAGECPTSERIES(CPTFUALL.column(K), n, AVERAGEOPTION, CPTFU.data());
}
