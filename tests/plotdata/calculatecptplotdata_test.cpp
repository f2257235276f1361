/*
 * Tests CALCULATECPTPLOTDATA, which fills a float buffer with one plotted series, chosen by an id
 * from 1 to 64, taken from the shared point arrays for a given count of points. Many ids copy one
 * array as it is. Ids 1 to 3 blank measurements by their averaged value, and the liquefaction ids
 * follow the displayed method. Id 55 turns a fraction into a percentage, id 56 sums to the last
 * point, and ids 52 and 53 follow the design approach. A bad id or count leaves the buffer as it
 * was.
 */
#include "app/initialisevariables.h"
#include "data/variables.h"
#include "plotdata/calculatecptplotdata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Marks elements the call must not write; no plotted value in these tests equals it.
constexpr float UNTOUCHED = -777.0f;
const double NaN = std::numeric_limits<double>::quiet_NaN();

// room sets the buffer size apart from count, so a count larger than the buffer can be tried.
std::vector<float> Series(int id, int count, int room = 3) {
    std::vector<float> x(room, UNTOUCHED);
    CALCULATECPTPLOTDATA(x, count, id);
    return x;
}

struct Copied {
    int id;
    RealPoints *source;
};

} // namespace

TEST(PlotSeries, InvalidIdOrCountLeavesTheBufferAsItWas) {
    CPTQT(1) = 3.0;
    for (int id : {0, 65, -1, 1000})
        EXPECT_EQ(Series(id, 3), std::vector<float>(3, UNTOUCHED)) << id;
    for (int count : {0, -5})
        EXPECT_EQ(Series(4, count), std::vector<float>(3, UNTOUCHED)) << count;
    // A count of 1 writes only the first element, so the later elements keep the sentinel.
    const std::vector<float> x = Series(4, 1);
    EXPECT_EQ(x, (std::vector<float>{3.0f, UNTOUCHED, UNTOUCHED}));
}

TEST(PlotSeries, NeverWritesPastTheBufferOrTheSourceArrays) {
    CPTQT(MAXPOINTS) = 8.0;
    // The count goes past the arrays' MAXPOINTS points and the buffer has one spare element. Only
    // MAXPOINTS elements are written, the last being the value at point MAXPOINTS.
    std::vector<float> x = Series(4, MAXPOINTS + 5, MAXPOINTS + 1);
    EXPECT_EQ(x[MAXPOINTS - 1], 8.0f);
    EXPECT_EQ(x[MAXPOINTS], UNTOUCHED);
    // A count of 50 into a room of 2 must leave the vector at two elements.
    x = Series(4, 50, 2);
    EXPECT_EQ(x.size(), 2u);
}

TEST(PlotSeries, EveryCopiedIdReadsItsOwnArray) {
    const Copied table[] = {{4, &CPTQT},
                            {5, &CPTRF},
                            {6, &CPTSV},
                            {7, &CPTWU0},
                            {8, &CPTSVE},
                            {9, &CPTQQT},
                            {10, &CPTFR},
                            {11, &CPTIC},
                            {12, &CPTQTN},
                            {13, &CPTNN},
                            {15, &CPTVS},
                            {17, &CPTGAMMA},
                            {18, &CPTG0},
                            {19, &CPTKS},
                            {20, &CPTPHI},
                            {21, &CPTOCR},
                            {22, &CPTK0},
                            {23, &CPTDR},
                            {24, &CPTSU},
                            {25, &CPTST},
                            {26, &CPTFC},
                            {27, &CPTES},
                            {28, &CPTMS},
                            {29, &CPTKC},
                            {30, &CPTQTNCS},
                            {31, &CPTPSI},
                            {32, &CPTRD},
                            {33, &CPTCSR},
                            {34, &CPTCN},
                            {35, &CPTCM},
                            {36, &CPTQC1N},
                            {37, &CPTDQC1N},
                            {38, &CPTQC1NCS},
                            {39, &CPTMSF},
                            {40, &CPTKSIGMA},
                            {41, &CPTCRRE},
                            {42, &CPTCRR},
                            {43, &CPTFOS},
                            {44, &CPTQCA},
                            {45, &CPTPILEALPHA},
                            {46, &CPTPILEKC},
                            {47, &CPTPILEFS},
                            {48, &CPTPILEFB},
                            {49, &CPTPILEFSULS},
                            {50, &CPTPILEFBULS},
                            {51, &CPTPILEULS},
                            {54, &CPTPILEOVERALL},
                            {57, &CPTPEAKSURATIO},
                            {58, &CPTLIQUEFSURATIO},
                            {59, &CPTLIQUEFSU},
                            {60, &CPTKSSPRING},
                            {61, &CPTBQ},
                            {62, &CPTPC},
                            {63, &CPTCOHESION},
                            {64, &CPTCV}};
    // Ids 32, 33, 42 and 43 are checked against their first array. The method test shows that
    // array is read only under method 1, so the reset must leave that method.
    INITIALISEVARIABLES();
    // Each array gets values built from its own id, so an id that reads another array gets the
    // wrong number. Point 3 checks that NaN passes through unchanged.
    for (const Copied &c : table) {
        (*c.source)(1) = 0.1 * c.id;
        (*c.source)(2) = -c.id;
        (*c.source)(3) = NaN;
    }
    for (const Copied &c : table) {
        const std::vector<float> x = Series(c.id, 3);
        EXPECT_EQ(x[0], static_cast<float>(0.1 * c.id)) << c.id;
        EXPECT_EQ(x[1], static_cast<float>(-c.id)) << c.id;
        EXPECT_TRUE(std::isnan(x[2])) << c.id;
    }
}

TEST(PlotSeries, MeasurementsAreBlankedWhereTheirAveragedValueIsOutOfRange) {
    struct Case {
        int id;
        double averaged, recorded;
        float expected;
    };
    // Ids 1, 2 and 3 plot the recorded value at a point only where the averaged value there is in
    // range, and 0 otherwise. In range means not below 0 for ids 1 and 2, not below -1000 for id
    // 3, and never NaN. The recorded value itself is not checked, so -0.3 and -1500 are plotted.
    const Case cases[] = {
        {1, -0.01, 0.5, 0.0f},
        {1, 0.2, -0.3, -0.3f},
        {1, 0.0, 0.7, 0.7f},
        {1, NaN, 0.7, 0.0f},
        {2, std::nextafter(0.0, -1.0), 12.0, 0.0f},
        {2, 0.0, 12.0, 12.0f},
        {2, NaN, 12.0, 0.0f},
        {3, -1000.0, 55.5, 55.5f},
        {3, std::nextafter(-1000.0, -2000.0), 55.5, 0.0f},
        {3, -999.0, -1500.0, -1500.0f},
        {3, NaN, 55.5, 0.0f},
    };
    for (const Case &c : cases) {
        INITIALISEVARIABLES();
        RealPoints &averaged = c.id == 1 ? CPTQC : c.id == 2 ? CPTFS : CPTFU;
        RealPoints &recorded = c.id == 1 ? CPTQCIN : c.id == 2 ? CPTFSIN : CPTFUIN;
        averaged(2) = c.averaged;
        recorded(2) = c.recorded;
        EXPECT_EQ(Series(c.id, 2)[1], c.expected) << c.id << " " << c.averaged;
    }
}

TEST(PlotSeries, IntegerArraysBecomeFloats) {
    CPTSBTN(1) = 0;
    CPTSBTN(2) = 9;
    CPTN60(1) = 37;
    CPTN60(2) = -1;
    // CPTSBTN and CPTN60 hold integers, which ids 14 and 16 widen to float unchanged, negatives
    // included.
    EXPECT_EQ(Series(14, 2, 2), (std::vector<float>{0.0f, 9.0f}));
    EXPECT_EQ(Series(16, 2, 2), (std::vector<float>{37.0f, -1.0f}));
}

TEST(PlotSeries, LiquefactionIdsFollowTheDisplayedMethod) {
    struct Case {
        int id;
        RealPoints *first, *second;
    };
    const Case cases[] = {{32, &CPTRD, &CPTRDROB},   {33, &CPTCSR, &CPTCSRROB},
                          {42, &CPTCRR, &CPTCRRROB}, {43, &CPTFOS, &CPTFOSROB},
                          {55, &CPTPL, &CPTPLROB},   {56, &CPTPLI, &CPTPLIROB}};
    for (const Case &c : cases) {
        // Method 1 picks the first array, while 2, 0 and 3 all pick the second.
        for (int method : {1, 2, 0, 3}) {
            INITIALISEVARIABLES();
            (*c.first)(1) = 0.25;
            (*c.second)(1) = 0.5;
            LIQUEANALYSISMETHOD = method;
            const float scale = c.id == 55 ? 100.0f : 1.0f;
            EXPECT_EQ(Series(c.id, 1)[0], (method == 1 ? 0.25f : 0.5f) * scale)
                << c.id << " method " << method;
        }
    }
}

TEST(PlotSeries, ProbabilityBecomesAPercentageOfTheRoundedFraction) {
    CPTPL(1) = 0.37;
    CPTPL(2) = 1.0;
    const std::vector<float> x = Series(55, 2, 2);
    // float32(0.37) * 100 in single precision, worked out independently.
    EXPECT_EQ(x[0], 37.0f);
    EXPECT_EQ(x[1], 100.0f);
}

TEST(PlotSeries, PotentialIndexSumsFromEachPointToTheLast) {
    CPTPLI(1) = 1.0;
    CPTPLI(2) = 2.0;
    CPTPLI(3) = 4.0;
    CPTPLI(4) = 100.0;
    // Each point gets its own value plus those below it, up to count: 1 + 2 + 4 = 7, then 2 + 4 =
    // 6, then 4. Point 4 lies past count 3 and is left out.
    EXPECT_EQ(Series(56, 3), (std::vector<float>{7.0f, 6.0f, 4.0f}));
    EXPECT_EQ(Series(56, 2), (std::vector<float>{3.0f, 2.0f, UNTOUCHED}));
    CPTPLI(2) = NaN;
    const std::vector<float> x = Series(56, 3);
    // A NaN at point 2 spreads to every sum that includes it, at points 1 and 2, but not to point
    // 3.
    EXPECT_TRUE(std::isnan(x[0]) && std::isnan(x[1]));
    EXPECT_EQ(x[2], 4.0f);
}

TEST(PlotSeries, PotentialIndexSumIsKeptInDoublePrecision) {
    // Each term is below half a float step of 1, so a single-precision sum would stay at 1.
    const int n = 1000;
    CPTPLI(1) = 1.0;
    for (int i = 2; i <= n; ++i)
        CPTPLI(i) = 1e-8;
    std::vector<float> x(n);
    CALCULATECPTPLOTDATA(x, n, 56);
    // The expected sum, 1 + 999 × 1e-8 = 1.00000999, is formed in double and rounded to float
    // once.
    EXPECT_EQ(x[0], static_cast<float>(1.0 + 999 * 1e-8));
    EXPECT_NE(x[0], 1.0f);
}

TEST(PlotSeries, PileIdsBeforeAnyPileCalculation) {
    CPTPILEALPHA(1) = 60.0;
    CPTPILEKC(1) = 0.4;
    for (int id = 44; id <= 54; ++id) {
        // Only the arrays set here, alpha for id 45 and kc for id 46, give a nonzero value at
        // point 1. The other pile ids read 0.
        const float expected = id == 45 ? 60.0f : id == 46 ? 0.4f : 0.0f;
        EXPECT_EQ(Series(id, 1)[0], expected) << id;
    }
}

// Qa1 and Qa2 draw what the results table names so under working-load design; the
// limit-state designs draw their factored capacity under id 52.
TEST(PlotSeries, PileWorkingLoadsFollowTheDesignApproach) {
    CPTPILEPARTIAL(1) = 1.0;
    CPTPILEOVERALL(1) = 2.0;
    CPTPILEFACTORED(1) = 3.0;
    const struct {
        int approach, id;
        float value;
    } cases[] = {{1, 52, 1.0f}, {1, 53, 2.0f}, {2, 52, 3.0f}, {3, 52, 3.0f}, {3, 53, 2.0f}};
    for (const auto &c : cases) {
        DESIGNAPPROACH = c.approach;
        EXPECT_EQ(Series(c.id, 1)[0], c.value) << c.approach << " " << c.id;
    }
    DESIGNAPPROACH = 1;
}
