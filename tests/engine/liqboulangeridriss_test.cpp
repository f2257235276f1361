/*
 * Checks the first liquefaction method step by step: the cyclic stress ratio with its reduction
 * factor rd, the iterated overburden factor CN with exponent m and the fines increment, then MSF,
 * Ksigma, CRRe, CRR and the factor of safety. SetPoint resets all globals and builds a one-point
 * record. Each test then overrides the inputs of one step, or runs all four in engine order
 * through RunResistance. Many cases pin edge branches: zero stresses, the Ic cut-off, the cut
 * depth, and the caps of CN 1.7, Ksigma 1.1, MSF 1.8, CRRe 4 and FS 2.
 */
#include "app/initialisevariables.h"
#include "data/variables.h"
#include "engine/liqcrr.h"
#include "engine/liqcsr.h"
#include "engine/liqfos.h"
#include "engine/liqoverburden.h"

#include <gtest/gtest.h>

namespace {

// One point at depth z with the given liquefaction stresses, defaults otherwise.
void SetPoint(double z, double sv0, double sve0) {
    // CPTLINE = 1 makes the record one point long. An Ic of 1.9 lies below the 2.6 the cases treat
    // as the cut-off, so by default the point is assessed.
    INITIALISEVARIABLES();
    CPTLINE = 1;
    CPTDEPTH(1) = z;
    CPTQC(1) = 5.0;
    CPTSV0(1) = sv0;
    CPTSVE0(1) = sve0;
    CPTIC(1) = 1.9;
}

// The steps of the first method in engine order, from the stored overburden iteration on.
void RunResistance() {
    // The order matters. LIQOVERBURDEN writes the qc1Ncs that LIQCRR reads, which is why the tests
    // that call LIQCRR alone set CPTQC1NCS by hand. LIQFOS then divides that CRR by the CSR
    // written first.
    LIQCSR(1);
    LIQOVERBURDEN(1, 1);
    LIQCRR(1, 1);
    LIQFOS(1, 1);
}

} // namespace

TEST(LiqBoulangerIdriss, StressReductionFactorWithDepth) {
    struct Case {
        double z, magnitude, rd;
    };
    // rd depends on magnitude as well as depth: at 5 m, M 6.5 gives 0.932292. At the surface it is
    // slightly above 1.
    for (const Case &c : {Case{0.0, 7.5, 1.006299}, Case{10.0, 7.5, 0.896105},
                          Case{20.0, 7.5, 0.750164}, Case{5.0, 6.5, 0.932292}}) {
        SetPoint(c.z, 0.0, 0.0);
        MAGNITUDE = c.magnitude;
        LIQCSR(1);
        EXPECT_NEAR(CPTRD(1), c.rd, 1e-6) << c.z;
    }
}

TEST(LiqBoulangerIdriss, CyclicStressRatioAndItsGuards) {
    struct Case {
        double z, sv0, sve0, amax, cut, csr;
    };
    // 0.65 * 190 * 0.09 * rd(10) / 100.
    const double rd10 = 0.896105;
    // The first case works out to 0.65 × 190 × 0.09 × 0.896105 / 100 = 0.09960. A near-zero sve0,
    // an amax of 0, a cut depth equal to the depth, or a zero depth with zero stresses each give
    // exactly 0.
    for (const Case &c :
         {Case{10.0, 190.0, 100.0, 0.09, 0.0, 0.65 * 190 * 0.09 * rd10 / 100},
          Case{10.0, 190.0, 1e-8, 0.09, 0.0, 0.0}, Case{10.0, 190.0, 100.0, 0.0, 0.0, 0.0},
          Case{10.0, 190.0, 100.0, 0.09, 10.0, 0.0}, Case{0.0, 0.0, 0.0, 0.09, 0.0, 0.0}}) {
        SetPoint(c.z, c.sv0, c.sve0);
        AMAX = c.amax;
        LIQUECUTDEPTH = c.cut;
        LIQCSR(1);
        EXPECT_NEAR(CPTCSR(1), c.csr, 1e-6) << c.sve0 << " " << c.amax << " " << c.cut;
    }
}

TEST(LiqBoulangerIdriss, OverburdenIteration) {
    struct Case {
        double qt, sve0, fc, ic, cn, m, qc1n, dqc1n;
    };
    const Case cases[] = {
        {10.0, 200.0, 20.0, 1.9, 0.711739, 0.490579, 71.173927, 33.105497},
        // Ic at the cut-off: m and CN still come from passes with the fines increment.
        {10.0, 200.0, 20.0, 2.6, 0.711739, 0.490579, 71.173927, 0.0},
        // No effective stress: CN held at 1.7.
        {10.0, 0.0, 20.0, 1.9, 1.7, 0.309726, 170.0, 46.464012},
        // qt = 0: the increment alone.
        {0.0, 150.0, 35.0, 1.9, 0.759025, 0.680012, 0.0, 39.029786},
        // No fines: the increment vanishes.
        {8.0, 80.0, 0.0, 1.9, 1.122829, 0.519180, 89.826346, 0.0},
        // Still moving after 19 passes: the averaged m of the last pass is kept.
        {40.0, 300.0, 60.0, 1.9, 0.976426, 0.021715, 390.570311, 158.223382},
    };
    // For qt 10, qc1N is CN times 100: 0.711739 × 100 = 71.17, and 1.7 × 100 = 170. qc1Ncs is
    // checked as qc1N plus the increment in every case, including where the increment is 0.
    for (const Case &c : cases) {
        SetPoint(10.0, 0.0, c.sve0);
        CPTQT(1) = c.qt;
        CPTFC(1) = c.fc;
        CPTIC(1) = c.ic;
        LIQOVERBURDEN(1, 1);
        EXPECT_NEAR(CPTCN(1), c.cn, 1e-5) << c.qt << " " << c.sve0;
        EXPECT_NEAR(CPTCM(1), c.m, 1e-5) << c.qt << " " << c.sve0;
        EXPECT_NEAR(CPTQC1N(1), c.qc1n, 1e-4) << c.qt << " " << c.sve0;
        EXPECT_NEAR(CPTDQC1N(1), c.dqc1n, 1e-4) << c.qt << " " << c.sve0;
        EXPECT_NEAR(CPTQC1NCS(1), c.qc1n + c.dqc1n, 1e-4) << c.qt << " " << c.sve0;
    }
}

TEST(LiqBoulangerIdriss, MagnitudeScalingFactor) {
    struct Case {
        double magnitude, msf;
    };
    // MSF rises as magnitude falls: 6.0 gives 1.4816 and 5.25 gives 1.7991. From 5.24 down it is
    // exactly 1.8.
    for (const Case &c : {Case{7.5, 1.000149}, Case{6.0, 1.481598}, Case{5.25, 1.799110},
                          Case{5.24, 1.8}, Case{4.0, 1.8}}) {
        SetPoint(10.0, 190.0, 100.0);
        MAGNITUDE = c.magnitude;
        LIQCRR(1, 1);
        EXPECT_NEAR(CPTMSF(1), c.msf, 1e-6) << c.magnitude;
    }
}

TEST(LiqBoulangerIdriss, OverburdenCorrectionFactor) {
    struct Case {
        double qc1ncs, sve0, ksigma;
    };
    // Beyond qc1Ncs 211 C is 0.3, also past 301 where its denominator turns negative.
    for (const Case &c :
         {Case{100.0, 200.0, 0.926311}, Case{100.0, 50.0, 1.073689}, Case{60.0, 100.0, 1.0},
          Case{250.0, 200.0, 0.792056}, Case{400.0, 200.0, 0.792056}, Case{100.0, 1e-8, 1.1},
          Case{400.0, 10.0, 1.1}}) {
        // An sve0 of 100 gives Ksigma 1. More stress lowers it (200 gives 0.926) and less raises
        // it (50 gives 1.074). A near-zero stress, or a stress of 10 with a large qc1Ncs, reaches
        // the cap of 1.1.
        SetPoint(10.0, 190.0, c.sve0);
        CPTQC1NCS(1) = c.qc1ncs;
        LIQCRR(1, 1);
        EXPECT_NEAR(CPTKSIGMA(1), c.ksigma, 1e-6) << c.qc1ncs << " " << c.sve0;
    }
}

TEST(LiqBoulangerIdriss, ResistanceAtMagnitude75) {
    struct Case {
        double qc, qc1ncs, crre;
    };
    for (const Case &c :
         {Case{5.0, 0.001, 0.060811}, Case{5.0, 100.0, 0.137297}, Case{5.0, 150.0, 0.288536},
          Case{5.0, 250.0, 4.0}, Case{-1.0, 0.0, 4.0}}) {
        // CRRe grows with qc1Ncs. A qc1Ncs of 250 and a negative qc both give the fixed 4.0.
        SetPoint(10.0, 190.0, 100.0);
        CPTQC(1) = c.qc;
        CPTQC1NCS(1) = c.qc1ncs;
        LIQCRR(1, 1);
        EXPECT_NEAR(CPTCRRE(1), c.crre, 1e-6) << c.qc1ncs;
    }
}

// A sand point at 10 m with sigma'v,L = pa (Ksigma 1): CRR = CRRe * MSF, FS = CRR / CSR.
TEST(LiqBoulangerIdriss, ResistanceAndSafetyOfAnAssessedPoint) {
    // Worked: CSR = 0.65 × 190 × 0.2 × 0.896105 / 100 = 0.221338 and CRR = 0.221820 × 1.000149 =
    // 0.221853, so FS is about 1.0023.
    SetPoint(10.0, 190.0, 100.0);
    CPTQT(1) = 10.0;
    CPTFC(1) = 20.0;
    AMAX = 0.2;
    RunResistance();
    EXPECT_NEAR(CPTCN(1), 1.0, 1e-12);
    EXPECT_NEAR(CPTQC1NCS(1), 137.001974, 1e-5);
    EXPECT_NEAR(CPTKSIGMA(1), 1.0, 1e-12);
    const double csr = 0.65 * 190 * 0.2 * 0.896105 / 100;
    const double crr = 0.221820 * 1.000149;
    EXPECT_NEAR(CPTCRR(1), crr, 1e-5);
    EXPECT_NEAR(CPTFOS(1), crr / csr, 1e-4);
}

TEST(LiqBoulangerIdriss, FixedValuesInTheirOrder) {
    struct Case {
        const char *name;
        double qc, ic, amax, cut;
        double cn, crre, crr, fos;
    };
    // A negative expectation is not checked.
    const Case cases[] = {
        {"negative qc", -1.0, 1.9, 0.09, 0.0, 0.0, 4.0, 4.0, 2.0},
        {"Ic at cut-off", 5.0, 2.6, 0.09, 0.0, -1, -1, 4.0, 2.0},
        {"Ic above cut-off", 5.0, 3.1, 0.09, 0.0, -1, -1, 4.0, 2.0},
        {"amax 0", 5.0, 1.9, 0.0, 0.0, -1, -1, -1, 2.0},
        {"at cut depth", 5.0, 1.9, 0.09, 10.0, -1, -1, 0.0, 0.0},
        {"negative qc above cut", -1.0, 3.1, 0.09, 10.0, 0.0, 4.0, 0.0, 0.0},
    };
    // Values are compared exactly, so they are fixed settings, not results of a formula. A
    // negative qc sets CN 0 and CRRe 4. An Ic at or above 2.6 sets CRR 4 and FS 2, and an amax of
    // 0 gives FS 2. At the cut depth CRR and FS are 0, and this wins over both a negative qc and a
    // high Ic.
    for (const Case &c : cases) {
        SetPoint(10.0, 190.0, 100.0);
        CPTQC(1) = c.qc;
        // qt follows qc but never goes below 0, so only qc carries the negative value.
        CPTQT(1) = c.qc > 0 ? c.qc : 0.0;
        CPTFC(1) = 20.0;
        CPTIC(1) = c.ic;
        AMAX = c.amax;
        LIQUECUTDEPTH = c.cut;
        RunResistance();
        if (c.cn >= 0) {
            EXPECT_EQ(CPTCN(1), c.cn) << c.name;
        }
        if (c.crre >= 0) {
            EXPECT_EQ(CPTCRRE(1), c.crre) << c.name;
        }
        if (c.crr >= 0) {
            EXPECT_EQ(CPTCRR(1), c.crr) << c.name;
        }
        EXPECT_EQ(CPTFOS(1), c.fos) << c.name;
    }
}

TEST(LiqBoulangerIdriss, CutDepthKeepsTheResistanceTerms) {
    // With zero stresses at the cut depth, CN is still held at 1.7 and Ksigma at 1.1, and CRRe is
    // still computed. Only CSR, CRR and FS are zeroed.
    SetPoint(2.0, 0.0, 0.0);
    CPTQT(1) = 5.0;
    CPTFC(1) = 20.0;
    LIQUECUTDEPTH = 2.0;
    RunResistance();
    EXPECT_NEAR(CPTRD(1), 0.991033, 1e-6);
    EXPECT_EQ(CPTCN(1), 1.7);
    EXPECT_EQ(CPTKSIGMA(1), 1.1);
    EXPECT_GT(CPTCRRE(1), 0.06);
    EXPECT_EQ(CPTCSR(1), 0.0);
    EXPECT_EQ(CPTCRR(1), 0.0);
    EXPECT_EQ(CPTFOS(1), 0.0);
}

TEST(LiqBoulangerIdriss, FactorOfSafetyIsCappedAtTwo) {
    // qt 30, fines 5 and amax 0.01 give a ratio well above 2, so FS shows the cap exactly.
    SetPoint(10.0, 190.0, 100.0);
    CPTQT(1) = 30.0;
    CPTFC(1) = 5.0;
    AMAX = 0.01;
    RunResistance();
    EXPECT_EQ(CPTFOS(1), 2.0);
}
