/*
 * Checks the pile factor lookups on their own: GETCPTPILEALPHA returns a shaft factor alpha and a
 * friction limit from category, Ic and q, and GETCPTPILEKC returns kc from group, Ic and q. The
 * cases sit on the class and band boundaries and also cover categories outside the list and values
 * that are not a number. A last test compares the category and kc group name lists position by
 * position.
 */
#include "engine/getcptpilealpha.h"
#include "engine/getcptpilekc.h"
#include "engine/pilenamelists.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Used as Ic or q to check which band a value that is not a number falls into.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// One row of the alpha table: three inputs followed by the alpha and limit expected for them.
struct AlphaCase {
    int category;
    double ic, q, alpha, limit;
};

} // namespace

TEST(PileFactors, AlphaTable) {
    const AlphaCase cases[] = {
        // Class boundary and band boundaries.
        {1, 2.6, 1.0, 30, 15},
        {1, 2.6, 1.5, 40, 35},
        {1, 2.59, 1.0, 60, 35},
        {1, 1.5, 12.0, 100, 80},
        {1, 1.5, 12.5, 150, 120},
        {1, 1.5, 5.0, 60, 35},
        {1, 3.0, 5.0, 40, 35},
        {1, 3.0, 5.01, 60, 35},
        // The classes group the categories differently.
        {8, 2.0, 3.0, 150, 35},
        {8, 3.0, 3.0, 40, 35},
        {9, 3.0, 3.0, 80, 35},
        {13, 2.0, 3.0, 120, 35},
        {13, 3.0, 3.0, 40, 35},
        {14, 3.0, 3.0, 80, 35},
        {15, 3.0, 6.0, 120, 35},
        {16, 3.0, 6.0, 60, 35},
        {18, 2.0, 3.0, 60, 35},
        {18, 3.0, 3.0, 80, 35},
        {18, 3.0, 6.0, 120, 35},
        {9, 2.0, 8.0, 200, 35},
        {10, 2.0, 8.0, 100, 80},
        {13, 2.0, 8.0, 200, 80},
        {17, 2.0, 8.0, 100, 120},
        // Only categories 15-18 reach a 150 kPa limit in dense sand.
        {14, 2.0, 20.0, 200, 120},
        {15, 2.0, 20.0, 150, 150},
        {18, 2.0, 20.0, 150, 150},
        {8, 2.0, 20.0, 300, 80},
        {1, 2.0, 20.0, 150, 120},
        // Categories outside the list.
        {0, 2.0, 3.0, 120, 35},
        {19, 2.0, 8.0, 200, 80},
        {-4, 2.0, 20.0, 200, 120},
        {0, 3.0, 3.0, 80, 35},
        {25, 3.0, 6.0, 120, 35},
        {99, 3.0, 0.5, 30, 15},
        {-1, 3.0, 1.0, 30, 15},
        // Not a number: Ic counts as coarse, q falls in the highest band.
        {1, NaN, 3.0, 60, 35},
        {1, 2.0, NaN, 150, 120},
        {1, 3.0, NaN, 60, 35},
    };
    for (const AlphaCase &c : cases) {
        // Both outputs start at -1, a value no row expects, so an output the lookup leaves
        // unwritten fails the test.
        double alpha = -1, limit = -1;
        GETCPTPILEALPHA(c.category, c.ic, c.q, alpha, limit);
        // EXPECT_EQ is exact here because the expected values are table entries, not computed
        // ones.
        EXPECT_EQ(alpha, c.alpha) << "category " << c.category << ", Ic " << c.ic << ", q " << c.q;
        EXPECT_EQ(limit, c.limit) << "category " << c.category << ", Ic " << c.ic << ", q " << c.q;
    }
}

// Each row gives two kc values for one Ic and q: first for groups 1 to 7 and other for every other
// group.
TEST(PileFactors, KcTable) {
    struct Case {
        double ic, q, first, other;
    };
    const Case cases[] = {
        {3.0, 0.5, 0.4, 0.5},   {3.0, 1.0, 0.4, 0.5},   {3.0, 3.0, 0.35, 0.45},
        {3.0, 5.0, 0.35, 0.45}, {3.0, 6.0, 0.45, 0.55}, {2.6, 0.5, 0.4, 0.5},
        {2.0, 3.0, 0.4, 0.5},   {2.0, 5.0, 0.4, 0.5},   {2.0, 12.0, 0.4, 0.5},
        {2.0, 20.0, 0.3, 0.4},  {NaN, 20.0, 0.3, 0.4},  {2.0, NaN, 0.3, 0.4},
        {3.0, NaN, 0.45, 0.55},
    };
    for (const Case &c : cases) {
        // Groups 1 and 7 are the ends of the first range, 8 and 18 lie inside the other, and 0 and
        // 19 fall outside the list; all of them must follow the 1 to 7 split.
        for (int group : {1, 7, 8, 18, 0, 19}) {
            double kc = -1;
            GETCPTPILEKC(group, c.ic, c.q, kc);
            const double expected = group >= 1 && group <= 7 ? c.first : c.other;
            EXPECT_EQ(kc, expected) << "group " << group << ", Ic " << c.ic << ", q " << c.q;
        }
    }
}

// The two name lists match at every position except 5, 8, 12 and 15.
TEST(PileFactors, NameLists) {
    const int differing[] = {5, 8, 12, 15};
    for (int i = 1; i <= PILENAMECOUNT; ++i) {
        const bool differs =
            std::find(std::begin(differing), std::end(differing), i) != std::end(differing);
        // Converting one side to std::string compares the text of the names rather than two
        // pointers.
        EXPECT_EQ(std::string(PILECATEGORYNAMES[i - 1]) != PILEKCGROUPNAMES[i - 1], differs)
            << "position " << i;
    }
    // Spot checks on the differing positions, indexed from 0, so [4] is position 5.
    EXPECT_STREQ(PILECATEGORYNAMES[4], "Cast Screwed Piles");
    EXPECT_STREQ(PILEKCGROUPNAMES[4], "Cast Bored Piles");
    EXPECT_STREQ(PILECATEGORYNAMES[7], "Cased Bored Piles");
    EXPECT_STREQ(PILEKCGROUPNAMES[7], "Cased Screwed Piles");
    EXPECT_STREQ(PILEKCGROUPNAMES[11], "Jacket Concrete Piles");
    EXPECT_STREQ(PILEKCGROUPNAMES[14], "Driven Grouted Piles (low pressure)");
    EXPECT_STREQ(PILECATEGORYNAMES[17], "Micropile (grouted under high pressure)");
}
