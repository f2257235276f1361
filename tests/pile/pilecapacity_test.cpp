#include "data/variables.h"
#include "pile/pilecapacityperdepth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// A circular pile of 0.9 m.
constexpr double D = 0.9, PERIMETER = 2.827433388230814, AREA = 0.6361725123519332;
// Worked by hand for qc 10 MPa, Ic 2.0, category 1, group 1: fs capped at 80 kPa, kc 0.4,
// fb 4,000 kPa; one 0.5 m interval carries 0.1130973 MN and the base 2.5446900 MN.
constexpr double INTERVAL = 0.1130973355, BASE = 2.5446900494;

class PileCapacity : public ::testing::Test {
  protected:
    // Five points at 0.5 m from depth top.
    void SetUp() override { Record(0.0); }
    void Record(double top) {
        CPTLINE = 5;
        for (int i = 1; i <= 5; ++i) {
            CPTDEPTH(i) = top + 0.5 * (i - 1);
            CPTQC(i) = 10.0;
            CPTIC(i) = 2.0;
        }
    }
};

} // namespace

TEST_F(PileCapacity, FivePointFixture) {
    // The engine's kc, from qc, is the main page's and stays so.
    for (int i = 1; i <= 5; ++i)
        CPTPILEKC(i) = 0.5;
    PILECAPACITYPERDEPTH(D, PERIMETER, AREA);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_DOUBLE_EQ(CPTQCA(i), 10.0);
        EXPECT_DOUBLE_EQ(CPTPILEKCA(i), 0.4);
        EXPECT_DOUBLE_EQ(CPTPILEKC(i), 0.5);
        EXPECT_DOUBLE_EQ(CPTPILEALPHA(i), 100.0);
        EXPECT_DOUBLE_EQ(CPTPILEFS(i), 80.0);
        EXPECT_DOUBLE_EQ(CPTPILEFB(i), 4000.0);
    }
    EXPECT_EQ(CPTPILEFSULS(1), 0.0);
    EXPECT_EQ(CPTPILEFBULS(1), 0.0);
    EXPECT_EQ(CPTPILEULS(1), 0.0);
    for (int i = 2; i <= 5; ++i) {
        const double qs = (i - 1) * INTERVAL;
        EXPECT_NEAR(CPTPILEFSULS(i), qs, 1e-9) << i;
        EXPECT_NEAR(CPTPILEFBULS(i), BASE, 1e-9) << i;
        EXPECT_NEAR(CPTPILEULS(i), qs + BASE, 1e-9) << i;
        EXPECT_NEAR(CPTPILEFACTORED(i), 0.5 * (qs + BASE), 1e-9) << i;
        EXPECT_NEAR(CPTPILEPARTIAL(i), qs / 1.5 + BASE / 3.0, 1e-9) << i;
        EXPECT_NEAR(CPTPILEOVERALL(i), (qs + BASE) / 2.0, 1e-9) << i;
        EXPECT_DOUBLE_EQ(CPTPILEQA(i), CPTPILEPARTIAL(i)) << i;
    }
}

// The pile takes load below head depth + unsupported length; an interval counts whole when
// its lower end lies below that level.
TEST_F(PileCapacity, HeadDepthAndUnsupportedLength) {
    struct Case {
        double head, unsupported;
        int first; // first point that carries load
    };
    const Case cases[] = {{1.0, 0.0, 4},  {0.0, 1.0, 4}, {0.5, 0.25, 3},
                          {0.25, 0.0, 2}, {2.0, 0.0, 6}, {1.5, 1.0, 6}};
    for (const Case &c : cases) {
        PILEHEADDEPTH = c.head;
        UNSUPPORTEDLENGTH = c.unsupported;
        PILECAPACITYPERDEPTH(D, PERIMETER, AREA);
        for (int i = 1; i <= 5; ++i) {
            const int intervals = i >= c.first ? i - c.first + 1 : 0;
            EXPECT_NEAR(CPTPILEFSULS(i), intervals * INTERVAL, 1e-9) << c.head << " " << i;
            EXPECT_NEAR(CPTPILEFBULS(i), i >= c.first ? BASE : 0.0, 1e-9) << c.head << " " << i;
            EXPECT_DOUBLE_EQ(CPTPILEFS(i), 80.0);
        }
    }
}

TEST_F(PileCapacity, FirstPointBelowTheLevelHasNoBase) {
    Record(3.0);
    PILECAPACITYPERDEPTH(D, PERIMETER, AREA);
    EXPECT_EQ(CPTPILEFBULS(1), 0.0);
    EXPECT_NEAR(CPTPILEFBULS(2), BASE, 1e-9);
    EXPECT_NEAR(CPTPILEFSULS(2), INTERVAL, 1e-9);
}

// Zero and negative tip resistances count as 0, in fs and in the averaged value.
TEST_F(PileCapacity, TipResistanceNotAboveZero) {
    CPTQC(3) = -2.0;
    PILECAPACITYPERDEPTH(0.4, PERIMETER, AREA);
    EXPECT_EQ(CPTPILEFS(3), 0.0);
    // Window of points 2-4 (reach 0.6 m), 10, 0, 10: the zero is raised to 0.7 of the mean.
    const double mean = 20.0 / 3.0;
    EXPECT_NEAR(CPTQCA(3), (2 * 1.3 * mean + 0.7 * mean) / 3.0, 1e-12);
}

// The shaft friction limit governs where q / alpha exceeds it: coarse, category 1,
// qc 20 MPa gives 20,000 / 150 = 133 kPa, limited to 120.
TEST_F(PileCapacity, ShaftFrictionLimit) {
    CPTQC(2) = 20.0;
    PILECAPACITYPERDEPTH(0.0, PERIMETER, AREA);
    EXPECT_DOUBLE_EQ(CPTPILEALPHA(2), 150.0);
    EXPECT_DOUBLE_EQ(CPTPILEFS(2), 120.0);
}

// A tip resistance that is not a number: alpha and kc of the highest band, fs at its limit
// (so the shaft sum goes on), fb and Qb not a number at that point only.
TEST_F(PileCapacity, NotANumber) {
    CPTQC(3) = NaN;
    CPTIC(4) = NaN;
    PILECAPACITYPERDEPTH(0.0, PERIMETER, AREA);
    EXPECT_DOUBLE_EQ(CPTPILEALPHA(3), 150.0);
    EXPECT_DOUBLE_EQ(CPTPILEKCA(3), 0.3);
    EXPECT_DOUBLE_EQ(CPTPILEFS(3), 120.0);
    EXPECT_TRUE(std::isnan(CPTPILEFB(3)));
    EXPECT_TRUE(std::isnan(CPTPILEFBULS(3)));
    EXPECT_NEAR(CPTPILEFSULS(3), 0.001 * (80.0 + 80.0 + 80.0 + 120.0) * 0.25 * PERIMETER, 1e-12);
    // An Ic that is not a number is coarse.
    EXPECT_DOUBLE_EQ(CPTPILEALPHA(4), 100.0);
    EXPECT_NEAR(CPTPILEFBULS(4), BASE, 1e-9);
}

TEST_F(PileCapacity, DesignApproachChangesNothingAndEqualLoadsTakeTheOverall) {
    FACTORSHAFT = 2.0;
    FACTORBASE = 2.0;
    FACTORTOTAL = 2.0;
    PILECAPACITYPERDEPTH(D, PERIMETER, AREA);
    const double overall = CPTPILEOVERALL(5), qa = CPTPILEQA(5);
    EXPECT_EQ(qa, overall);
    DESIGNAPPROACH = 3;
    PILECAPACITYPERDEPTH(D, PERIMETER, AREA);
    EXPECT_EQ(CPTPILEQA(5), qa);
}

TEST_F(PileCapacity, SinglePointRecord) {
    CPTLINE = 1;
    PILECAPACITYPERDEPTH(D, PERIMETER, AREA);
    EXPECT_DOUBLE_EQ(CPTQCA(1), 10.0);
    EXPECT_EQ(CPTPILEULS(1), 0.0);
}
