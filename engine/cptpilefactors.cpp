#include "engine/cptpilefactors.h"
#include "data/variables.h"
#include "engine/getcptpilealpha.h"
#include "engine/getcptpilekc.h"

// Uses the point's averaged qc; the pile tool overwrites both arrays with its own values.
void CPTPILEFACTORS(int I) {
    double limit = 0.0;
    GETCPTPILEKC(PILEKCGROUP, CPTIC(I), CPTQC(I), CPTPILEKC(I));
    GETCPTPILEALPHA(PILECATEGORY, CPTIC(I), CPTQC(I), CPTPILEALPHA(I), limit);
}
