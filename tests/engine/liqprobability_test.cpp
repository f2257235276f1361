#include "app/initialisevariables.h"
#include "data/variables.h"
#include "engine/liqpotentialindex.h"
#include "engine/liqprobability.h"

#include <gtest/gtest.h>

namespace {

// A record of n points every d metres from z0, with one factor of safety for both methods.
void SetRecord(int n, double z0, double d, double fs) {
    INITIALISEVARIABLES();
    CPTLINE = n;
    for (int i = 1; i <= n; ++i) {
        CPTDEPTH(i) = z0 + (i - 1) * d;
        CPTFOS(i) = fs;
        CPTFOSROB(i) = fs;
    }
}

} // namespace

TEST(LiqProbability, FromFactorOfSafety) {
    struct Case {
        double fs, pl;
    };
    // A negative factor (negative amax) is certain liquefaction, not NaN.
    for (const Case &c :
         {Case{0.9, 0.5}, Case{1.0, 0.339893}, Case{0.5, 0.975945}, Case{1.5, 0.038486},
          Case{2.0, 0.006492}, Case{0.0, 1.0}, Case{-0.3, 1.0}}) {
        SetRecord(1, 5.0, 0.0, c.fs);
        CPTFOS(1) = 2.0;
        LIQPROBABILITY(1);
        EXPECT_NEAR(CPTPLROB(1), c.pl, 1e-6) << c.fs;
        EXPECT_NEAR(CPTPL(1), 0.006492, 1e-6) << c.fs;
    }
}

TEST(LiqProbability, ZeroAtAndAboveCutDepth) {
    SetRecord(3, 1.0, 1.0, 0.0);
    LIQUECUTDEPTH = 2.0;
    for (int i = 1; i <= 3; ++i) {
        LIQPROBABILITY(i);
        LIQPOTENTIALINDEX(i);
    }
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(CPTPL(i), 0.0);
        EXPECT_EQ(CPTPLROB(i), 0.0);
        EXPECT_EQ(CPTPLI(i), 0.0);
        EXPECT_EQ(CPTPLIROB(i), 0.0);
    }
    EXPECT_EQ(CPTPL(3), 1.0);
    EXPECT_NEAR(CPTPLI(3), 1.0 * (10.0 - 1.5) * 1.0, 1e-12);
}

TEST(LiqPotentialIndex, IntervalsOfEvenlySpacedPoints) {
    // FS 0.5 at 4, 4.02, 4.04, 4.06 m: the first point takes half the spacing, the last the
    // whole of it.
    SetRecord(4, 4.0, 0.02, 0.5);
    for (int i = 1; i <= 4; ++i)
        LIQPOTENTIALINDEX(i);
    EXPECT_NEAR(CPTPLI(1), 0.5 * 8.0 * 0.01, 1e-12);
    EXPECT_NEAR(CPTPLI(2), 0.5 * 7.99 * 0.02, 1e-12);
    EXPECT_NEAR(CPTPLI(3), 0.5 * 7.98 * 0.02, 1e-12);
    EXPECT_NEAR(CPTPLI(4), 0.5 * 7.97 * 0.02, 1e-12);
    EXPECT_NEAR(CPTPLIROB(2), CPTPLI(2), 1e-15);
}

TEST(LiqPotentialIndex, ShortRecords) {
    SetRecord(2, 3.0, 0.5, 0.2);
    LIQPOTENTIALINDEX(1);
    LIQPOTENTIALINDEX(2);
    EXPECT_NEAR(CPTPLI(1), 0.8 * 8.5 * 0.25, 1e-12);
    EXPECT_NEAR(CPTPLI(2), 0.8 * 8.25 * 0.5, 1e-12);

    // One point: no neighbour, no interval, whatever element 2 still holds.
    SetRecord(1, 3.0, 0.0, 0.2);
    CPTDEPTH(2) = 7.0;
    LIQPOTENTIALINDEX(1);
    EXPECT_EQ(CPTPLI(1), 0.0);
    EXPECT_EQ(CPTPLIROB(1), 0.0);
}

TEST(LiqPotentialIndex, NothingFromSafeOrDeepPoints) {
    struct Case {
        double z, fs, fsrob;
    };
    for (const Case &c : {Case{5.0, 1.0, 2.0}, Case{20.0, 0.5, 0.1}, Case{25.0, 0.0, 0.0}}) {
        SetRecord(3, c.z - 1.0, 1.0, c.fs);
        for (int i = 1; i <= 3; ++i)
            CPTFOSROB(i) = c.fsrob;
        LIQPOTENTIALINDEX(2);
        EXPECT_EQ(CPTPLI(2), 0.0) << c.z;
        EXPECT_EQ(CPTPLIROB(2), 0.0) << c.z;
    }
}
