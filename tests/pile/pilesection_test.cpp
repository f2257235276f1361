/*
 * Checks PILESECTIONPROPERTIES, which turns a section type and up to four dimensions into the
 * perimeter and toe area it writes through its last two arguments. Types 1 to 6 each follow their
 * own rule, and types 0 and 7 leave both outputs as they were.
 */
#include "pile/pilesectionproperties.h"

#include <gtest/gtest.h>

namespace {

struct SectionCase {
    int type;
    double d1, d2, d3, d4, perimeter, area;
};

} // namespace

TEST(PileSection, PerimeterAndToeAreaOfTheSixTypes) {
    // Type 1 gives pi × 0.9 and pi × 0.9²/4, and type 3's 0.4 gives an area of perimeter × 0.4/4.
    // Type 6 returns d1 and d2 as the perimeter and area.
    const SectionCase cases[] = {
        {1, 0.9, 0, 0, 0, 2.827433388230814, 0.6361725123519332},
        {2, 0.4, 0.4, 0, 0, 1.6, 0.16},
        {2, 0.3, 0.5, 9, 9, 1.6, 0.15},
        {3, 0.4, 0, 0, 0, 1.3254833995939044, 0.13254833995939044},
        // The enclosing outline: thicknesses play no part.
        {4, 0.4, 0.4, 0.04, 0.04, 1.6, 0.16},
        {4, 0.4, 0.4, 0.5, 0.3, 1.6, 0.16},
        {5, 0.9, 0.04, 0, 0, 2.827433388230814, 0.6361725123519332},
        {5, 0.9, 1.2, 0, 0, 2.827433388230814, 0.6361725123519332},
        {6, 2.5, 0.4, 7, 8, 2.5, 0.4},
        {1, 0, 0, 0, 0, 0, 0},
    };
    for (const SectionCase &c : cases) {
        double perimeter = -1, area = -1;
        PILESECTIONPROPERTIES(c.type, c.d1, c.d2, c.d3, c.d4, perimeter, area);
        EXPECT_NEAR(perimeter, c.perimeter, 1e-12) << "type " << c.type;
        EXPECT_NEAR(area, c.area, 1e-12) << "type " << c.type;
    }
}

TEST(PileSection, OtherTypeWritesNothing) {
    for (int type : {0, 7}) {
        double perimeter = -1, area = -2;
        PILESECTIONPROPERTIES(type, 1, 1, 1, 1, perimeter, area);
        EXPECT_EQ(perimeter, -1);
        EXPECT_EQ(area, -2);
    }
}
