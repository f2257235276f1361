#include "engine/calculatecptdata.h"
#include "app/variables.h"
#include "engine/calculatesbtn.h"
#include "engine/cptconsolidation.h"
#include "engine/cptcorrelations.h"
#include "engine/cptnormalisation.h"
#include "engine/cptpilefactors.h"
#include "engine/cptsoilbehaviourindex.h"
#include "engine/cptstrength.h"
#include "engine/cptstresses.h"

// Derives every per-point result of the current record, one point at a time, in step order.
void CALCULATECPTDATA() {
    const int n = CPTLINE;
    if (n <= 0) return;
    for (int I = 1; I <= n; ++I) {
        CPTSTRESSES(I);                                 // steps 1-6
        CPTNORMALISATION(I);                            // steps 7-8
        CPTSOILBEHAVIOURINDEX(I);                       // step 9
        CALCULATESBTN(CPTQTN(I), CPTFR(I), CPTSBTN(I)); // step 10
        CPTCORRELATIONS(I);                             // steps 11-16
        CPTSTRENGTH(I);                                 // steps 17-25
        // steps 26-40: liquefaction
        CPTPILEFACTORS(I); // step 41
        // steps 42-45: liquefaction probability, index and flow strength
        CPTCONSOLIDATION(I); // steps 46-49
    }
}
