/*
 * Returns a record's drill-out depth after checking the index against the store's bounds.
 */
#include "plots/recorddrilloutdepth.h"
#include "data/variables.h"

double RECORDDRILLOUTDEPTH(int RECORD) {
    return RECORD >= 1 && RECORD <= MAXRECORDS ? DRILLOUTDEPTHALL(RECORD) : 0.0;
}
