// Degree of consolidation against values worked out apart from the program (the published
// radial and vertical formulas evaluated in a separate calculation).
#include "wickdrain/getwickdrainconsolratio.h"
#include "wickdrain/wickdraingeometry.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(WickDrainGeometry, DrainAndCylinderDiameters) {
    struct Case {
        int pattern;
        double de, dw, n, fn;
    };
    const Case cases[] = {
        {1, 2.256, 66.208457, 34.074197, 2.778540},
        {2, 2.1, 66.208457, 31.718002, 2.706884},
        {3, 2.1, 66.208457, 31.718002, 2.706884}, // anything but 1 is triangular
    };
    for (const Case &c : cases) {
        double DE = 0.0, DW = 0.0, FN = 0.0;
        WICKDRAINGEOMETRY(100.0, 4.0, c.pattern, 2.0, DE, DW, FN);
        EXPECT_NEAR(DE, c.de, 1e-12) << c.pattern;
        EXPECT_NEAR(DW, c.dw, 1e-6) << c.pattern;
        EXPECT_NEAR(DE * 1000.0 / DW, c.n, 1e-6) << c.pattern;
        EXPECT_NEAR(FN, c.fn, 1e-6) << c.pattern;
    }
}

TEST(WickDrainConsolidation, WorkedCases) {
    struct Case {
        int pattern, drainage;
        double t, uvh, uv;
    };
    const Case cases[] = {
        {1, 1, 1.0, 0.846028, 0.159576},
        {1, 1, 0.5, 0.620270, 0.112838},
        {2, 2, 1.0, 0.908807, 0.319059},
        {2, 0, 1.0, 0.908807, 0.319059}, // anything but 1 drains both ways
        {1, 1, 10.0, 1.000000, 0.502690},
        {1, 1, 0.0, 0.0, 0.0},
    };
    for (const Case &c : cases) {
        double uvh = -1.0, uv = -1.0;
        GETWICKDRAINCONSOLRATIO(100.0, 4.0, c.pattern, 2.0, 10.0, c.drainage, 2.0, 3.0, c.t, uvh,
                                uv);
        EXPECT_NEAR(uvh, c.uvh, 1e-6) << c.pattern << " " << c.drainage << " t " << c.t;
        EXPECT_NEAR(uv, c.uv, 1e-6) << c.pattern << " " << c.drainage << " t " << c.t;
    }
    // The radial part alone, from the combination: Uh = 1 - (1 - Uvh) / (1 - Uv).
    double uvh = 0.0, uv = 0.0;
    GETWICKDRAINCONSOLRATIO(100.0, 4.0, 1, 2.0, 10.0, 1, 2.0, 3.0, 1.0, uvh, uv);
    EXPECT_NEAR(1.0 - (1.0 - uvh) / (1.0 - uv), 0.816792, 1e-6);
}

// The vertical approximation is not clamped: it peaks near Tv = 6.77 and then falls slowly.
TEST(WickDrainConsolidation, VerticalDegreePeaksAndFalls) {
    double uvh = 0.0, peak = 0.0, late = 0.0;
    GETWICKDRAINCONSOLRATIO(100.0, 4.0, 1, 2.0, 1.0, 1, 6.772, 3.0, 1.0, uvh, peak);
    GETWICKDRAINCONSOLRATIO(100.0, 4.0, 1, 2.0, 1.0, 1, 100.0, 3.0, 1.0, uvh, late);
    EXPECT_NEAR(peak, 0.996990, 1e-6);
    EXPECT_NEAR(late, 0.994201, 1e-6);
    EXPECT_LT(late, peak);
}
