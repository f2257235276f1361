/*
 * Checks the correlation step on one sandy point. SandyPoint resets all globals and sets the
 * point's inputs, and a case overrides one or two of them. CPTCORRELATIONS(1) then runs, and the
 * shear-wave speed, blow count, unit weight, G0, permeability and Bq it stores are compared with
 * fixed values.
 */
#include "app/initialisevariables.h"
#include "data/variables.h"
#include "engine/cptcorrelations.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// One point with qt = 5 MPa, sigma_v = 100 kPa, Ic = 2.0, Fr = 1 %, zone 4.
void SandyPoint() {
    INITIALISEVARIABLES();
    PAPRESSURE = 100.0;
    GAMMAWATER = 9.81;
    CPTQT(1) = 5.0;
    CPTSV(1) = 100.0;
    CPTIC(1) = 2.0;
    CPTFR(1) = 1.0;
    CPTSBTN(1) = 4;
    CPTFU(1) = 300.0;
    CPTWU0(1) = 50.0;
}

} // namespace

TEST(EngineCorrelations, WorkedPoint) {
    SandyPoint();
    CPTCORRELATIONS(1);
    EXPECT_NEAR(CPTVS(1), 171.82962, 1e-4);
    EXPECT_EQ(CPTN60(1), 13);
    EXPECT_NEAR(CPTGAMMA(1), 18.125242, 1e-5);
    EXPECT_NEAR(CPTG0(1), 54.552028, 1e-5);
    EXPECT_NEAR(CPTKS(1), 7.4473197e-6, 1e-12);
    // Bq is (u2 − u0) / (qt − sv): (300 − 50) / (5000 − 100) with qt 5 MPa taken as 5000 kPa.
    EXPECT_NEAR(CPTBQ(1), 250.0 / 4900.0, 1e-12);
}

TEST(EngineCorrelations, BlowCountByZone) {
    struct Case {
        int zone;
        double qt, ic;
        int n60;
    };
    // The blow count is stored as an int, so fractions are cut off. A qt of 0 gives 0 even in a
    // fine zone.
    const Case cases[] = {
        {1, 0.5, 2.0, 2}, // 2.5 truncated
        {4, 5.0, 2.0, 13},
        {0, 2.0, 0.0, 1}, // 20 / 13.39
        {9, 0.0, 3.0, 0},
    };
    for (const Case &c : cases) {
        SandyPoint();
        CPTSBTN(1) = c.zone;
        CPTQT(1) = c.qt;
        CPTIC(1) = c.ic;
        CPTCORRELATIONS(1);
        EXPECT_EQ(CPTN60(1), c.n60) << "zone " << c.zone << ", qt " << c.qt;
    }
}

TEST(EngineCorrelations, BlowCountThatIsNoNumber) {
    // Without an atmospheric pressure the count is NaN or infinite; it is stored as 0 or
    // clamped instead of being converted as it stands.
    SandyPoint();
    PAPRESSURE = 0.0;
    CPTQT(1) = 0.0;
    CPTCORRELATIONS(1);
    EXPECT_EQ(CPTN60(1), 0);
    CPTQT(1) = 5.0;
    CPTCORRELATIONS(1);
    EXPECT_EQ(CPTN60(1), INT_MAX);
}

TEST(EngineCorrelations, PermeabilityRanges) {
    struct Case {
        double ic, k;
    };
    const Case cases[] = {
        {3.27, 1.0261244e-9}, {3.3, 9.0991327e-10}, {0.5, 0.27039584}, {0.0, 0.0}, {-1.0, 0.0}};
    // The tolerance is relative (1e-7 of k), so the cases for Ic 0 and −1 must give exactly 0.
    for (const Case &c : cases) {
        SandyPoint();
        CPTIC(1) = c.ic;
        CPTCORRELATIONS(1);
        EXPECT_NEAR(CPTKS(1), c.k, 1e-7 * c.k) << "Ic " << c.ic;
    }
}

TEST(EngineCorrelations, NoNetResistanceOrFriction) {
    SandyPoint();
    // An sv of 5000 kPa equals qt, so the net resistance is 0, and Vs, Bq and G0 all come out 0. A
    // net of 1e-9 still gives a Bq of 0. An Fr of 0 zeroes the unit weight and G0, but Vs stays
    // positive.
    CPTSV(1) = 5000.0;
    CPTCORRELATIONS(1);
    EXPECT_EQ(CPTVS(1), 0.0);
    EXPECT_EQ(CPTBQ(1), 0.0);
    EXPECT_EQ(CPTG0(1), 0.0);
    SandyPoint();
    CPTSV(1) = 5000.0 - 1e-9;
    CPTCORRELATIONS(1);
    EXPECT_EQ(CPTBQ(1), 0.0);
    SandyPoint();
    CPTFR(1) = 0.0;
    CPTCORRELATIONS(1);
    EXPECT_EQ(CPTGAMMA(1), 0.0);
    EXPECT_EQ(CPTG0(1), 0.0);
    EXPECT_GT(CPTVS(1), 0.0);
}
