/*
 * Checks the state parameter and the flow-strength step on single points. Each case resets all
 * globals, sets the clean-sand resistance, zone or stress the step reads, runs it on point 1 and
 * compares the stored values.
 */
#include "app/initialisevariables.h"
#include "data/variables.h"
#include "engine/liqflowstrength.h"
#include "engine/liqstateparameter.h"

#include <gtest/gtest.h>

TEST(LiqFlow, StateParameter) {
    struct Case {
        double qtncs, psi;
    };
    // psi falls as Qtn,cs rises: 1 gives 0.56 and 100 gives −0.1. A value of 1e-8, zero or a
    // negative resistance gives 0.
    for (const Case &c : {Case{1.0, 0.56}, Case{100.0, -0.1}, Case{35.0, 0.050458}, Case{1e-8, 0.0},
                          Case{0.0, 0.0}, Case{-3.0, 0.0}}) {
        INITIALISEVARIABLES();
        CPTQTNCS(1) = c.qtncs;
        LIQSTATEPARAMETER(1);
        EXPECT_NEAR(CPTPSI(1), c.psi, 1e-6) << c.qtncs;
    }
}

TEST(LiqFlow, PeakStrengthRatioByZone) {
    struct Case {
        int zone;
        double ratio;
    };
    // With the normalised value at 35, zones 5 and 8 give a peak ratio of 0, while zones 0, 3, 4
    // and 9 give 2.5.
    for (const Case &c :
         {Case{0, 2.5}, Case{3, 2.5}, Case{4, 2.5}, Case{5, 0.0}, Case{8, 0.0}, Case{9, 2.5}}) {
        INITIALISEVARIABLES();
        CPTSBTN(1) = c.zone;
        CPTQQT(1) = 35.0;
        LIQFLOWSTRENGTH(1);
        EXPECT_NEAR(CPTPEAKSURATIO(1), c.ratio, 1e-12) << c.zone;
    }
}

// The resistance is held at 70, short of the ratio's pole near 70.27.
TEST(LiqFlow, LiquefiedStrengthEitherSideOf70) {
    struct Case {
        double qtncs, ratio;
    };
    // A negative resistance takes the ratio for 0, and from 70 up the ratio is held at 0.259574.
    // su is the ratio times the effective stress, for example 80 × 0.259574 = 20.77.
    for (const Case &c : {Case{-5.0, 0.02199}, Case{0.0, 0.02199}, Case{50.0, 0.059118},
                          Case{69.9, 0.235181}, Case{70.0, 0.259574}, Case{70.3, 0.259574},
                          Case{79.0, 0.259574}, Case{200.0, 0.259574}}) {
        INITIALISEVARIABLES();
        CPTQTNCS(1) = c.qtncs;
        CPTSVE(1) = 80.0;
        LIQFLOWSTRENGTH(1);
        EXPECT_NEAR(CPTLIQUEFSURATIO(1), c.ratio, 1e-6) << c.qtncs;
        EXPECT_NEAR(CPTLIQUEFSU(1), 80.0 * c.ratio, 1e-4) << c.qtncs;
    }
}
