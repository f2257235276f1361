/*
 * Checks `CPTSTRENGTH` on point 1. `RunPoint` reinitialises the state, sets NKT 14, qt and a total
 * stress of 100 kPa, copies the zone and normalised values from a `Point`, and then runs the
 * calculation. Each test reads the outputs that depend on the inputs it varies: friction angle,
 * OCR, K0, Dr, su, St, fines content, Es and M.
 */
#include "app/initialisevariables.h"
#include "data/variables.h"
#include "engine/cptstrength.h"

#include <gtest/gtest.h>

namespace {

// `zone` goes into `CPTSBTN`. The other fields go into the arrays of the same names: Qtn, Qt1, Bq,
// Ic and Fr.
struct Point {
    int zone;
    double qtn, qt1, bq, ic, fr;
};

// qt = 5 MPa and sigma_v = 100 kPa unless a test says otherwise: net resistance 4900 kPa.
void RunPoint(const Point &p, double qt = 5.0) {
    INITIALISEVARIABLES();
    NKT = 14.0;
    CPTQT(1) = qt;
    CPTSV(1) = 100.0;
    CPTSBTN(1) = p.zone;
    CPTQTN(1) = p.qtn;
    CPTQQT(1) = p.qt1;
    CPTBQ(1) = p.bq;
    CPTIC(1) = p.ic;
    CPTFR(1) = p.fr;
    CPTSTRENGTH(1);
}

} // namespace

TEST(EngineStrength, CoarsePoint) {
    RunPoint({6, 100, 100, 0.5, 2.0, 1.0});
    EXPECT_NEAR(CPTPHI(1), 39.6, 1e-9);
    EXPECT_EQ(CPTOCR(1), 0.0);
    EXPECT_NEAR(CPTK0(1), 0.36257601, 1e-7);
    EXPECT_NEAR(CPTDR(1), 53.452248, 1e-5);
    EXPECT_EQ(CPTSU(1), 0.0);
    EXPECT_EQ(CPTST(1), 0.0);
    RunPoint({6, 500, 100, 0.5, 2.0, 1.0});
    EXPECT_NEAR(CPTDR(1), 119.52286, 1e-4);
    RunPoint({6, 0.02, 100, 0.5, 2.0, 1.0});
    EXPECT_EQ(CPTPHI(1), 0.0);
}

TEST(EngineStrength, FrictionAngleOfFinePoints) {
    struct Case {
        double bq, qt1, qtn, phi;
    };
    const Case cases[] = {
        {0.5, 10, 100, 38.628458}, {0.1, 10, 100, 28.792345}, {0.05, 10, 100, 39.6},
        {1.0, 10, 100, 39.6},      {-0.2, 10, 100, 39.6},     {0.5, 0, 100, 0.0},
    };
    for (const Case &c : cases) {
        RunPoint({3, c.qtn, c.qt1, c.bq, 2.8, 2.0});
        EXPECT_NEAR(CPTPHI(1), c.phi, 1e-6) << "Bq " << c.bq;
    }
}

TEST(EngineStrength, StressHistoryByZone) {
    struct Case {
        int zone;
        double qtn, ocr;
    };
    // Zones 9, 1 and 4 give OCR 9.9 for these inputs. Zones 0, 5 and 8 give 0.
    const Case cases[] = {{9, 30, 9.9}, {1, 30, 9.9}, {4, 30, 9.9},
                          {0, 30, 0},   {5, 30, 0},   {8, 30, 0}};
    for (const Case &c : cases) {
        RunPoint({c.zone, c.qtn, 10, 0.05, 2.8, 2.0});
        EXPECT_NEAR(CPTOCR(1), c.ocr, 1e-12) << "zone " << c.zone;
    }
    // Zone 0 is fine-grained with OCR 0: K0 is 0 where phi > 0 and 1 where phi = 0.
    RunPoint({0, 30, 10, 0.05, 2.8, 2.0});
    EXPECT_EQ(CPTK0(1), 0.0);
    RunPoint({0, 0, 0, 0.05, 0.0, 0.0});
    EXPECT_EQ(CPTK0(1), 1.0);
}

TEST(EngineStrength, FineStrengthAndSensitivity) {
    // The net resistance is 1400 kPa, and 1400 / 14 (NKT) = 100 kPa, which is the su expected.
    RunPoint({3, 10, 10, 0.5, 2.8, 2.0}, 1.5);
    EXPECT_DOUBLE_EQ(CPTSU(1), 100.0);
    EXPECT_DOUBLE_EQ(CPTST(1), 3.5);
    EXPECT_EQ(CPTDR(1), 0.0);
    // qt of 0.05 MPa, 50 kPa, is below sigma_v, so the net resistance is negative and every output
    // checked is 0.
    RunPoint({3, 10, 10, 0.5, 2.8, 0.0}, 0.05);
    EXPECT_EQ(CPTSU(1), 0.0);
    EXPECT_EQ(CPTST(1), 0.0);
    EXPECT_EQ(CPTES(1), 0.0);
    EXPECT_EQ(CPTMS(1), 0.0);
}

TEST(EngineStrength, FinesContent) {
    const double cases[][2] = {{2.0, 23}, {2.95, 99}, {3.0, 100}, {0.0, 0}, {1.7, 0}};
    for (const auto &c : cases) {
        RunPoint({4, 10, 10, 0.5, c[0], 1.0});
        EXPECT_NEAR(CPTFC(1), c[1], 1e-9) << "Ic " << c[0];
    }
}

TEST(EngineStrength, Moduli) {
    struct Case {
        double ic, qt1, es, m;
    };
    // In the expected values, 4.9 is the default net resistance in MPa, so Es and M scale with it.
    const Case cases[] = {
        {2.0, 50, 44.288130, 55.507792},
        {2.2, 50, 0.015 * 776.24712 * 4.9, 14.593447 * 4.9},
        {2.2000001, 20, 0.015 * 776.24721 * 4.9, 14 * 4.9},
        {2.2000001, 8, 0.015 * 776.24721 * 4.9, 8 * 4.9},
    };
    for (const Case &c : cases) {
        RunPoint({4, 10, c.qt1, 0.5, c.ic, 1.0});
        EXPECT_NEAR(CPTES(1), c.es, 1e-4) << "Ic " << c.ic;
        EXPECT_NEAR(CPTMS(1), c.m, 1e-4) << "Ic " << c.ic;
    }
}

TEST(EngineStrength, NetResistanceGuards) {
    // d = 0: su, Es and M are 0; d = 1e-9: su and Es are tiny, M stays 0.
    RunPoint({3, 10, 10, 0.5, 2.0, 2.0}, 0.1);
    EXPECT_EQ(CPTSU(1), 0.0);
    EXPECT_EQ(CPTES(1), 0.0);
    EXPECT_EQ(CPTMS(1), 0.0);
    INITIALISEVARIABLES();
    NKT = 14.0;
    CPTQT(1) = 0.1;
    // The net resistance is 1e-9 kPa, so su = 1e-9 / 14, which is about 7e-11. That is positive
    // but below 1e-9.
    CPTSV(1) = 100.0 - 1e-9;
    CPTIC(1) = 2.0;
    CPTSBTN(1) = 3;
    CPTSTRENGTH(1);
    EXPECT_GT(CPTSU(1), 0.0);
    EXPECT_LT(CPTSU(1), 1e-9);
    EXPECT_GT(CPTES(1), 0.0);
    EXPECT_EQ(CPTMS(1), 0.0);
}
