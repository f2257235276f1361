/*
 * Checks the consolidation and pile-factor steps of the engine on point 1 against fixed numbers,
 * so any change to a formula shows up as a mismatch. Each consolidation case builds its point
 * through Point, runs CPTCONSOLIDATION(1, 1) and reads the arrays that step writes. The
 * pile-factor test runs on the globals as it finds them and changes one tool choice at a time.
 */
#include "app/initialisevariables.h"
#include "data/variables.h"
#include "engine/cptconsolidation.h"
#include "engine/cptpilefactors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// INITIALISEVARIABLES comes first so that nothing from an earlier case leaks in. The lines after
// it set the pressure, the water unit weight and every input of point 1 that CPTCONSOLIDATION
// reads.
void Point(int zone, double es, double g0, double sve) {
    INITIALISEVARIABLES();
    PAPRESSURE = 100.0;
    GAMMAWATER = 9.81;
    CPTSBTN(1) = zone;
    CPTES(1) = es;
    CPTG0(1) = g0;
    CPTSVE(1) = sve;
    CPTKS(1) = 1e-9;
    CPTMS(1) = 5.0;
}

} // namespace

// The section value is set after Point, so the first call uses the one INITIALISEVARIABLES leaves
// and gives 14.579019. Setting PILESECTIONDATA(2) to 0.4 alone moves the spring to 32.802793, and
// an Es of 0 gives exactly 0.
TEST(EngineConsolidation, SubgradeModulusOfTheStoredSection) {
    Point(4, 44.288130, 54.55, 100.0);
    CPTCONSOLIDATION(1, 1);
    EXPECT_NEAR(CPTKSSPRING(1), 14.579019, 1e-5);
    PILESECTIONDATA(2) = 0.4;
    CPTCONSOLIDATION(1, 1);
    EXPECT_NEAR(CPTKSSPRING(1), 32.802793, 1e-5);
    CPTES(1) = 0.0;
    CPTCONSOLIDATION(1, 1);
    EXPECT_EQ(CPTKSSPRING(1), 0.0);
}

TEST(EngineConsolidation, PreconsolidationCohesionAndConsolidation) {
    struct Case {
        int zone;
        double g0, sve, pc, cohesion, cv;
    };
    const Case cases[] = {
        {3, 54.55, 100.0, 205.35688, 4.1071377, 16.073394},
        {6, 54.55, 100.0, 205.35688, 0.0, 0.0},
        {3, 54.55, 0.0, 0.0, 0.0, 16.073394},
        // No real power of a negative stress or modulus: no pressure either.
        {3, 54.55, -5.0, 0.0, 0.0, 16.073394},
        {3, -1.0, 100.0, 0.0, 0.0, 16.073394},
        {3, std::nan(""), 100.0, 0.0, 0.0, 16.073394},
    };
    // Es is held at 10 for every case. Zone 6 keeps the pressure 205.36 but drops cohesion and cv
    // to 0. A zero, negative or NaN stress or modulus gives a pressure of 0, while cv stays
    // 16.073394.
    for (const Case &c : cases) {
        Point(c.zone, 10.0, c.g0, c.sve);
        CPTCONSOLIDATION(1, 1);
        SCOPED_TRACE(testing::Message()
                     << "zone " << c.zone << ", G0 " << c.g0 << ", s'v " << c.sve);
        EXPECT_NEAR(CPTPC(1), c.pc, 1e-4);
        EXPECT_NEAR(CPTCOHESION(1), c.cohesion, 1e-6);
        EXPECT_NEAR(CPTCV(1), c.cv, 1e-5);
    }
}

// Nothing resets the globals between steps, so kc group 8 is still in force when the category
// changes, and both choices still hold for the Ic checks at the end.
TEST(EnginePileFactors, FollowTheToolChoices) {
    CPTIC(1) = 2.0;
    CPTQC(1) = 3.0;
    CPTPILEFACTORS(1);
    EXPECT_EQ(CPTPILEKC(1), 0.4);
    EXPECT_EQ(CPTPILEALPHA(1), 60.0);
    PILEKCGROUP = 8;
    CPTPILEFACTORS(1);
    EXPECT_EQ(CPTPILEKC(1), 0.5);
    EXPECT_EQ(CPTPILEALPHA(1), 60.0);
    PILECATEGORY = 8;
    CPTPILEFACTORS(1);
    EXPECT_EQ(CPTPILEALPHA(1), 150.0);
    // Ic exactly 2.6 is fine-grained; an undefined Ic of 0 is coarse.
    CPTIC(1) = 2.6;
    CPTPILEFACTORS(1);
    EXPECT_EQ(CPTPILEKC(1), 0.45);
    EXPECT_EQ(CPTPILEALPHA(1), 40.0);
    CPTIC(1) = 0.0;
    CPTPILEFACTORS(1);
    EXPECT_EQ(CPTPILEKC(1), 0.5);
    EXPECT_EQ(CPTPILEALPHA(1), 150.0);
}
