#include "engine/calculatecptdata.h"
#include "data/variables.h"
#include "engine/calculatesbtn.h"
#include "engine/cptconsolidation.h"
#include "engine/cptcorrelations.h"
#include "engine/cptnormalisation.h"
#include "engine/cptpilefactors.h"
#include "engine/cptsoilbehaviourindex.h"
#include "engine/cptstrength.h"
#include "engine/cptstresses.h"
#include "engine/liqcleansand.h"
#include "engine/liqcrr.h"
#include "engine/liqcrrrob.h"
#include "engine/liqcsr.h"
#include "engine/liqflowstrength.h"
#include "engine/liqfos.h"
#include "engine/liqoverburden.h"
#include "engine/liqpotentialindex.h"
#include "engine/liqprobability.h"
#include "engine/liqstateparameter.h"

// Derives every per-point result of the current record in step order. A step reads only its
// own point's earlier results (the stresses also the point above), so each group of steps
// runs over all points before the next; the two iterations go a pass at a time.
void CALCULATECPTDATA() {
    const int n = CPTLINE;
    if (n <= 0) return;
    for (int I = 1; I <= n; ++I) {
        CPTSTRESSES(I);      // steps 1-6
        CPTNORMALISATION(I); // steps 7-8
    }
    CPTSOILBEHAVIOURINDEX(1, n); // step 9
    for (int I = 1; I <= n; ++I) {
        CALCULATESBTN(CPTQTN(I), CPTFR(I), CPTSBTN(I)); // step 10
        CPTCORRELATIONS(I);                             // steps 11-16
        CPTSTRENGTH(I);                                 // steps 17-25
        LIQCLEANSAND(I);                                // steps 26-27
        LIQSTATEPARAMETER(I);                           // step 28
        LIQCSR(I);                                      // steps 29-32
    }
    LIQOVERBURDEN(1, n); // step 33
    LIQCRR(1, n);        // steps 34-37
    for (int I = 1; I <= n; ++I)
        LIQCRRROB(I); // step 38
    LIQFOS(1, n);     // steps 39-40
    for (int I = 1; I <= n; ++I) {
        CPTPILEFACTORS(I);    // step 41
        LIQPROBABILITY(I);    // step 42
        LIQPOTENTIALINDEX(I); // step 43
        LIQFLOWSTRENGTH(I);   // steps 44-45
    }
    CPTCONSOLIDATION(1, n); // steps 46-49
}
