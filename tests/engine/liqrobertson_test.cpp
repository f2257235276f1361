/*
 * Checks the second liquefaction method: the clean-sand factor Kc with Qtn,cs, the stress
 * reduction rd, CSR, CRR by Ic branch, and the factor of safety. SetPoint resets all globals and
 * builds one point whose total stress is 19 kPa per metre of depth and whose effective stress is
 * 100 kPa. RunSteps runs the steps in the order the later ones need: clean sand before resistance,
 * and CSR before the factor of safety.
 */
#include "app/initialisevariables.h"
#include "data/variables.h"
#include "engine/liqcleansand.h"
#include "engine/liqcrrrob.h"
#include "engine/liqcsr.h"
#include "engine/liqfos.h"

#include <gtest/gtest.h>

namespace {

void SetPoint(double z, double ic, double qtn) {
    INITIALISEVARIABLES();
    CPTLINE = 1;
    CPTDEPTH(1) = z;
    CPTQC(1) = 5.0;
    CPTIC(1) = ic;
    CPTQTN(1) = qtn;
    // At 5 m this gives sv0 = 95, the value the expected CSRs below use.
    CPTSV0(1) = 19.0 * z;
    CPTSVE0(1) = 100.0;
}

void RunSteps() {
    LIQCLEANSAND(1);
    LIQCSR(1);
    LIQCRRROB(1);
    LIQFOS(1, 1);
}

} // namespace

TEST(LiqRobertson, CleanSandFactor) {
    struct Case {
        double ic, kc;
    };
    // Ic of 0 (undefined point) takes the sand value; just above 1.64 the polynomial steps down.
    for (const Case &c : {Case{0.0, 1.0}, Case{1.64, 1.0}, Case{1.640001, 0.996150},
                          Case{1.65, 1.003336}, Case{2.0, 1.3}, Case{3.0, 6.744}}) {
        SetPoint(10.0, c.ic, 50.0);
        LIQCLEANSAND(1);
        EXPECT_NEAR(CPTKC(1), c.kc, 1e-6) << c.ic;
        // Qtn,cs is checked as 50 times Kc; for example, Ic 2.0 gives 1.3 × 50 = 65.
        EXPECT_NEAR(CPTQTNCS(1), 50.0 * c.kc, 5e-5) << c.ic;
    }
}

TEST(LiqRobertson, StressReductionTakesTheDeeperBranchAtItsLimits) {
    struct Case {
        double z, rd;
    };
    // 5 m gives 1 − 0.00765 × 5 = 0.96175. At 9.15 m the deeper branch gives 0.929695, not 1 −
    // 0.00765 × 9.15 = 0.930002. From 30 m down rd is held at 0.5.
    for (const Case &c : {Case{0.0, 1.0}, Case{5.0, 0.96175}, Case{9.15, 0.929695},
                          Case{23.0, 0.56}, Case{29.0, 0.512}, Case{30.0, 0.5}, Case{45.0, 0.5}}) {
        SetPoint(c.z, 2.0, 50.0);
        LIQCSR(1);
        EXPECT_NEAR(CPTRDROB(1), c.rd, 1e-9) << c.z;
    }
}

TEST(LiqRobertson, CyclicStressRatio) {
    SetPoint(5.0, 2.0, 50.0);
    LIQCSR(1);
    // 0.65 × 95 × 0.09 × 0.96175 / 100 = 0.053449. A near-zero sve0 gives 0.
    EXPECT_NEAR(CPTCSRROB(1), 0.65 * 95.0 * 0.09 * 0.96175 / 100.0, 1e-12);
    CPTSVE0(1) = 1e-8;
    LIQCSR(1);
    EXPECT_EQ(CPTCSRROB(1), 0.0);
}

TEST(LiqRobertson, ResistanceByIcBranch) {
    struct Case {
        double ic, qtn, crr;
    };
    // Ic 2.7: fine-grained; 2.6: transition factor 162.265 for Qtn 30; 2.5: Qtn,cs 83.053.
    // Qtn,cs 50 and 40 either side of the curve's break.
    for (const Case &c : {Case{2.7, 20.0, 0.954}, Case{3.2, 10.0, 0.477}, Case{2.6, 30.0, 0.477338},
                          Case{2.5, 30.0, 0.133278}, Case{1.64, 50.0, 0.091625},
                          Case{1.64, 40.0, 0.08332}, Case{2.0, 100.0, 0.284321}}) {
        SetPoint(10.0, c.ic, c.qtn);
        // The full chain runs so that the clean-sand step supplies the Qtn,cs the resistance
        // branch reads.
        RunSteps();
        EXPECT_NEAR(CPTCRRROB(1), c.crr, 1e-6) << c.ic << " " << c.qtn;
    }
}

TEST(LiqRobertson, FactorOfSafety) {
    struct Case {
        const char *name;
        double z, qc, ic, qtn, amax, cut, fos;
    };
    // At 5 m: CSR = 0.65 * 95 * amax * 0.96175 / 100; Ic 1.64 with Qtn 40 gives CRR 0.08332;
    // MSF = 174 / 7.5^2.56 = 1.000904.
    const double csr = 0.65 * 95.0 * 0.09 * 0.96175 / 100.0;
    // Worked: 0.08332 × 1.000904 / 0.053449 = 1.5603. A qc of 0 is still assessed, but a negative
    // qc gives 2. The cut depth gives 0 even with Ic at the cut-off, and so does a depth of 0.
    const Case cases[] = {
        {"assessed", 5.0, 5.0, 1.64, 40.0, 0.09, 0.0, 0.08332 * 1.000904 / csr},
        {"qc zero is assessed", 5.0, 0.0, 1.64, 40.0, 0.09, 0.0, 0.08332 * 1.000904 / csr},
        {"capped", 5.0, 5.0, 1.64, 40.0, 0.01, 0.0, 2.0},
        {"Ic at cut-off", 5.0, 5.0, 2.6, 40.0, 0.09, 0.0, 2.0},
        {"negative qc", 5.0, -1.0, 1.64, 40.0, 0.09, 0.0, 2.0},
        {"amax 0", 5.0, 5.0, 1.64, 40.0, 0.0, 0.0, 2.0},
        {"at cut depth", 5.0, 5.0, 2.6, 40.0, 0.09, 5.0, 0.0},
        {"depth 0", 0.0, 5.0, 1.64, 40.0, 0.09, 0.0, 0.0},
    };
    for (const Case &c : cases) {
        SetPoint(c.z, c.ic, c.qtn);
        CPTQC(1) = c.qc;
        AMAX = c.amax;
        LIQUECUTDEPTH = c.cut;
        RunSteps();
        EXPECT_NEAR(CPTFOSROB(1), c.fos, 1e-5) << c.name;
    }
}

TEST(LiqRobertson, CutDepthZeroesOnlyStressAndSafety) {
    // At 3 m, Kc and CRR match the Ic 2.0 cases above, rd follows the shallow line, and only CSR
    // and FS are zeroed.
    SetPoint(3.0, 2.0, 100.0);
    LIQUECUTDEPTH = 3.0;
    RunSteps();
    EXPECT_NEAR(CPTKC(1), 1.3, 1e-9);
    EXPECT_NEAR(CPTRDROB(1), 1.0 - 0.00765 * 3.0, 1e-12);
    EXPECT_NEAR(CPTCRRROB(1), 0.284321, 1e-6);
    EXPECT_EQ(CPTCSRROB(1), 0.0);
    EXPECT_EQ(CPTFOSROB(1), 0.0);
}
