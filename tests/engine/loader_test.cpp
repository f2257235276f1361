/*
 * Checks loading a stored record into the single-record working arrays. CALCULATEDISPLAYCPTDATA(k)
 * takes record k's series and settings, smooths qc, fs and u2 with the moving average the record's
 * option picks, runs the engine and lays out the depth ticks. StoreRecord fills the …ALL arrays
 * with qc, 10 × qc and −qc, so one expected series checks all three. ExpectAveraged compares the
 * loaded arrays against that series.
 */
#include "app/calculatedisplaycptdata.h"
#include "app/initialisevariables.h"
#include "data/variables.h"
#include "engine/calculatemultipledisplaycptdata.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Stores a record whose qc, fs and u2 all hold the series xs, at depths 1, 2, 3, ... m.
void StoreRecord(int k, const std::vector<double> &xs, int option) {
    // CPTFILENUM grows to cover k but is never lowered, so storing record 1 after record 2 keeps
    // both.
    CPTFILENUM = std::max(CPTFILENUM, k);
    CPTLINEALL(k) = int(xs.size());
    AVERAGEOPTIONALL(k) = option;
    for (int i = 1; i <= int(xs.size()); ++i) {
        CPTDEPTHALL(i, k) = i;
        CPTQCALL(i, k) = xs[i - 1];
        CPTFSALL(i, k) = 10.0 * xs[i - 1];
        CPTFUALL(i, k) = -xs[i - 1];
    }
}

void ExpectAveraged(const std::vector<double> &expected) {
    ASSERT_EQ(CPTLINE, int(expected.size()));
    for (int i = 1; i <= CPTLINE; ++i) {
        EXPECT_DOUBLE_EQ(CPTQC(i), expected[i - 1]) << "point " << i;
        EXPECT_DOUBLE_EQ(CPTFS(i), 10.0 * expected[i - 1]) << "point " << i;
        EXPECT_DOUBLE_EQ(CPTFU(i), -expected[i - 1]) << "point " << i;
    }
}

struct AveragingCase {
    std::vector<double> raw;
    int option;
    std::vector<double> averaged;
};

} // namespace

TEST(RecordLoader, MovingAveragesOfTheStoredSeries) {
    // With option 2, each point is the mean of three, and the end points take the nearest full
    // window: point 1 is (1 + 2 + 3) / 3 = 2 and point 5 is (3 + 4 + 5) / 3 = 4.
    const AveragingCase cases[] = {
        {{1, 2, 3, 4, 5}, 2, {2, 2, 3, 4, 4}},
        {{1, 2, 3, 4, 5, 6, 7, 8}, 3, {3, 3, 3, 4, 5, 6, 5, 6}},
        // Six points: 1, 2, 3 and 5 take points 1-5; 4 and 6 take points 2-6.
        {{1, 2, 4, 8, 16, 32}, 3, {6.2, 6.2, 6.2, 12.4, 6.2, 12.4}},
        {{3, 1, 4, 1, 5}, 1, {3, 1, 4, 1, 5}},
        // Shorter than the window: left as stored.
        {{1, 5}, 2, {1, 5}},
        {{1, 2, 3, 4, 5}, 3, {1, 2, 3, 4, 5}},
        // An unknown choice means one point.
        {{1, 2, 3, 4, 5}, 7, {1, 2, 3, 4, 5}},
        {{1, 2, 3, 4, 5}, 0, {1, 2, 3, 4, 5}},
    };
    for (const AveragingCase &c : cases) {
        INITIALISEVARIABLES();
        StoreRecord(1, c.raw, c.option);
        CALCULATEDISPLAYCPTDATA(1);
        SCOPED_TRACE(testing::Message()
                     << "option " << c.option << ", " << c.raw.size() << " points");
        ExpectAveraged(c.averaged);
        // The raw qc is kept unsmoothed in CPTQCIN, and the depths stay at 1, 2, 3 and so on.
        for (int i = 1; i <= CPTLINE; ++i) {
            EXPECT_EQ(CPTQCIN(i), c.raw[i - 1]);
            EXPECT_EQ(CPTDEPTH(i), double(i));
        }
    }
}

TEST(RecordLoader, EachRecordUsesItsOwnSettings) {
    // Loading record 2 after record 1 takes record 2's own averaging option and soil values.
    // DRILLOUTDEPTH is one global, set once and left as it was by both loads.
    StoreRecord(1, {1, 2, 3, 4, 5}, 2);
    StoreRecord(2, {1, 2, 3, 4, 5, 6, 7, 8}, 3);
    GAMMASOILALL(2) = 20.0;
    NKTALL(2) = 11.0;
    WATERDEPTHALL(2) = 1.5;
    PLOTINLEVELALL(2) = 1;
    DRILLOUTDEPTH = 4.0;
    CALCULATEDISPLAYCPTDATA(1);
    ExpectAveraged({2, 2, 3, 4, 4});
    CALCULATEDISPLAYCPTDATA(2);
    ExpectAveraged({3, 3, 3, 4, 5, 6, 5, 6});
    EXPECT_EQ(GAMMASOIL, 20.0);
    EXPECT_EQ(NKT, 11.0);
    EXPECT_EQ(WATERDEPTH, 1.5);
    EXPECT_EQ(PLOTINLEVEL, 1);
    EXPECT_EQ(AVERAGEOPTION, 3);
    EXPECT_EQ(DRILLOUTDEPTH, 4.0);
    // The engine ran on the loaded record.
    EXPECT_DOUBLE_EQ(CPTSV(8), 8 * 20.0);
}

TEST(RecordLoader, DepthTicks) {
    struct Case {
        double maxDepth;
        double step;
        int count;
    };
    // The tick step grows with the deepest depth. 15 m uses 0.5 m steps, giving 31 ticks from 0 to
    // 15. 15.5 m switches to 1 m steps, 50 m uses 2 m, and 50.5 m uses 5 m. 7.3 m gives 15 ticks,
    // from 0 to 7.
    const Case cases[] = {{15.0, 0.5, 31}, {15.5, 1.0, 16}, {30.0, 1.0, 31}, {50.0, 2.0, 26},
                          {50.5, 5.0, 11}, {0.0, 0.5, 1},   {7.3, 0.5, 15}};
    for (const Case &c : cases) {
        INITIALISEVARIABLES();
        StoreRecord(1, {1, 1, 1}, 1);
        // The largest depth sits at point 2, not at the last point, so the range is shown to
        // follow the deepest value.
        CPTDEPTHALL(1, 1) = 0.0;
        CPTDEPTHALL(2, 1) = c.maxDepth;
        CPTDEPTHALL(3, 1) = c.maxDepth / 2;
        CALCULATEDISPLAYCPTDATA(1);
        SCOPED_TRACE(c.maxDepth);
        ASSERT_EQ(NUSERY, c.count);
        for (int j = 1; j <= NUSERY; ++j)
            EXPECT_DOUBLE_EQ(USERYC(j), (j - 1) * c.step);
    }
}

TEST(RecordLoader, TicksStopAtTheTickArray) {
    StoreRecord(1, {1, 1}, 1);
    // At 5 m steps, 60000 m would need more ticks than USERYC holds. The count stops at the
    // array's size, and a last tick of 49995 = (size − 1) × 5 means the size is 10000.
    CPTDEPTHALL(2, 1) = 60000.0;
    CALCULATEDISPLAYCPTDATA(1);
    EXPECT_EQ(NUSERY, USERYC.size());
    EXPECT_EQ(USERYC(USERYC.size()), 49995.0);
}

TEST(RecordLoader, RecordWithoutPoints) {
    StoreRecord(1, {4, 4, 4}, 1);
    // The empty record sets CPTLINE to 0 and fewer than one tick. Point 2 of the working arrays
    // keeps what the earlier load wrote.
    CALCULATEDISPLAYCPTDATA(1);
    const double qt = CPTQT(2);
    CPTFILENUM = 2;
    CPTLINEALL(2) = 0;
    CALCULATEDISPLAYCPTDATA(2);
    EXPECT_EQ(CPTLINE, 0);
    EXPECT_LT(NUSERY, 1);
    EXPECT_EQ(CPTQT(2), qt);
}

TEST(RecordLoader, MultiplePlotLoadLeavesThePlotRanges) {
    // The multiple-plot load smooths and lays out ticks as the single load does (5 m deep gives 11
    // ticks at 0.5 m), but it keeps the x ranges set before it.
    StoreRecord(1, {1, 2, 3, 4, 5}, 2);
    XDATAMIN(3) = -7.0;
    XDATAMAX(3) = 9.0;
    CALCULATEMULTIPLEDISPLAYCPTDATA(1);
    ExpectAveraged({2, 2, 3, 4, 4});
    EXPECT_EQ(NUSERY, 11);
    EXPECT_EQ(XDATAMIN(3), -7.0);
    EXPECT_EQ(XDATAMAX(3), 9.0);
}
