#include "app/initialisevariables.h"
#include "data/variables.h"
#include "engine/calculatecptdata.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Point {
    double z, qc, fs, u2;
};

void RunEngine(const std::vector<Point> &points) {
    CPTLINE = int(points.size());
    for (int i = 1; i <= CPTLINE; ++i) {
        CPTDEPTH(i) = points[i - 1].z;
        CPTQC(i) = points[i - 1].qc;
        CPTFS(i) = points[i - 1].fs;
        CPTFU(i) = points[i - 1].u2;
    }
    CALCULATECPTDATA();
}

// Working settings at their defaults: a 0.8, pa 100, gamma 19 / 9.81, water at the surface.
void Defaults() {
    INITIALISEVARIABLES();
    ARF = 0.8;
    PAPRESSURE = 100.0;
    GAMMASOIL = 19.0;
    GAMMAWATER = 9.81;
    NKT = 14.0;
    WATERDEPTH = 0.0;
}

} // namespace

TEST(EngineStresses, NothingWrittenForAnEmptyRecord) {
    Defaults();
    CPTQT(1) = 123.0;
    CPTSBTN(1) = 7;
    CPTDEPTH(1) = 2.0;
    CPTQC(1) = 5.0;
    CPTLINE = 0;
    CALCULATECPTDATA();
    EXPECT_EQ(CPTQT(1), 123.0);
    EXPECT_EQ(CPTSBTN(1), 7);
}

TEST(EngineStresses, ConeResistanceFrictionRatioAndStresses) {
    Defaults();
    WATERDEPTH = 1.0;
    RunEngine({{2.0, 5.0, 50.0, 200.0}, {3.0, 5.0, 50.0, 200.0}, {2.5, 5.0, 50.0, 200.0}});
    // qt = 5 + 0.2 * 200 / 1000; Rf = 100 * 0.05 / qt.
    EXPECT_DOUBLE_EQ(CPTQT(1), 5.04);
    EXPECT_NEAR(CPTRF(1), 0.992063, 1e-6);
    EXPECT_EQ(CPTGM(1), 19.0);
    // The whole depth above the first point carries its unit weight; later intervals are
    // added as they come, a rising depth giving a negative increment.
    EXPECT_DOUBLE_EQ(CPTSV(1), 38.0);
    EXPECT_DOUBLE_EQ(CPTSV(2), 57.0);
    EXPECT_DOUBLE_EQ(CPTSV(3), 47.5);
    EXPECT_DOUBLE_EQ(CPTWU0(1), 9.81);
    EXPECT_DOUBLE_EQ(CPTSVE(2), 57.0 - 19.62);
    EXPECT_DOUBLE_EQ(CPTSV0(2), CPTSV(2));
    EXPECT_DOUBLE_EQ(CPTSVE0(2), CPTSVE(2));
    // Qt1 = (5040 - 38) / 28.19; Fr = 100 * 50 / (5040 - 38).
    EXPECT_NEAR(CPTQQT(1), 177.4388, 1e-4);
    EXPECT_NEAR(CPTFR(1), 0.999600, 1e-6);
}

TEST(EngineStresses, GroundConditions) {
    struct Case {
        int option;
        double fill, fillGamma, cut, water, z, sv0, sve0;
    };
    const Case cases[] = {
        {1, 2.0, 20.0, 3.0, 1.0, 5.0, 95.0, 95.0 - 39.24},
        {2, 2.0, 20.0, 0.0, 1.0, 5.0, 135.0, 135.0 - 39.24},
        {3, 0.0, 0.0, 3.0, 1.0, 2.0, 9.81, 0.0},
        {3, 0.0, 0.0, 3.0, 1.0, 5.0, 57.62, 18.38},
        {3, 0.0, 0.0, 3.0, 1.0, 0.5, 0.0, 0.0},
        {3, 0.0, 0.0, 3.0, 1.0, 3.0, 19.62, 0.0},
        {3, 0.0, 0.0, 2.0, 5.0, 2.0, 0.0, 0.0},
        {3, 0.0, 0.0, 2.0, 5.0, 4.0, 38.0, 38.0},
        {3, 0.0, 0.0, 2.0, 5.0, 7.0, 95.0, 95.0 - 19.62},
        // Any other ground condition counts as flat ground.
        {0, 2.0, 20.0, 3.0, 1.0, 5.0, 95.0, 95.0 - 39.24},
        {4, 2.0, 20.0, 3.0, 1.0, 5.0, 95.0, 95.0 - 39.24},
    };
    for (const Case &c : cases) {
        Defaults();
        LIQUEANALYSISOPTION = c.option;
        FILLHEIGHT = c.fill;
        FILLGAMMA = c.fillGamma;
        LIQUECUTDEPTH = c.cut;
        WATERDEPTH = c.water;
        RunEngine({{c.z, 5.0, 50.0, 0.0}});
        SCOPED_TRACE(testing::Message() << "option " << c.option << ", z " << c.z);
        EXPECT_NEAR(CPTSV0(1), c.sv0, 1e-9);
        EXPECT_NEAR(CPTSVE0(1), c.sve0, 1e-9);
        EXPECT_DOUBLE_EQ(CPTSV(1), 19.0 * c.z);
    }
}

TEST(EngineStresses, FillAppliesFromTheFirstPoint) {
    Defaults();
    LIQUEANALYSISOPTION = 2;
    FILLHEIGHT = 2.0;
    FILLGAMMA = 20.0;
    RunEngine({{0.0, 5.0, 50.0, 0.0}, {1.0, 5.0, 50.0, 0.0}});
    EXPECT_DOUBLE_EQ(CPTSV0(1), 40.0);
    EXPECT_DOUBLE_EQ(CPTSV0(2), 59.0);
    EXPECT_DOUBLE_EQ(CPTWU0(2), 9.81);
}

TEST(EngineStresses, FallbackPoints) {
    Defaults();
    WATERDEPTH = 5.0;
    RunEngine({{0.0, 5.0, 50.0, 0.0}, {1.0, -1.0, 30.0, 100.0}, {2.0, 0.0, 30.0, 100.0}});
    // At the surface the effective stress is 0 and Qt1 uses a divisor of 1.
    EXPECT_EQ(CPTSVE(1), 0.0);
    EXPECT_DOUBLE_EQ(CPTQQT(1), 5000.0);
    EXPECT_GT(CPTIC(1), 0.0);
    // qc < 0: every normalised value falls back, and the zone of (0, 0) is 1.
    EXPECT_EQ(CPTQT(2), 0.0);
    EXPECT_EQ(CPTRF(2), 0.0);
    EXPECT_EQ(CPTQQT(2), 0.0);
    EXPECT_EQ(CPTFR(2), 0.0);
    EXPECT_EQ(CPTIC(2), 0.0);
    EXPECT_EQ(CPTQTN(2), 0.0);
    EXPECT_EQ(CPTNN(2), 1.0);
    EXPECT_EQ(CPTSBTN(2), 1);
    // qc = 0 with u2 > 0: qt = 0.02 MPa keeps Rf and Qt1, but Fr and Ic are undefined.
    EXPECT_DOUBLE_EQ(CPTQT(3), 0.02);
    EXPECT_DOUBLE_EQ(CPTRF(3), 150.0);
    EXPECT_DOUBLE_EQ(CPTQQT(3), 0.0);
    EXPECT_EQ(CPTFR(3), 0.0);
    EXPECT_EQ(CPTIC(3), 0.0);
    EXPECT_EQ(CPTNN(3), 1.0);
}

TEST(EngineStresses, FrictionRatioWithoutNetResistance) {
    // Net resistance exactly 0 and negative: Fr is 0, never Inf or a sign-flipped value, and
    // nothing downstream turns into Inf or NaN.
    Defaults();
    WATERDEPTH = 10.0;
    RunEngine({{1.0, 0.019, 50.0, 0.0}, {2.0, 0.019, -50.0, 0.0}});
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(CPTFR(i), 0.0);
        EXPECT_EQ(CPTGAMMA(i), 0.0);
        EXPECT_EQ(CPTG0(i), 0.0);
        EXPECT_EQ(CPTPC(i), 0.0);
        EXPECT_EQ(CPTCOHESION(i), 0.0);
        EXPECT_EQ(CPTIC(i), 0.0);
    }
}
