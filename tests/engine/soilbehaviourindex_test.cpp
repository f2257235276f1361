/*
 * Checks that `CPTSOILBEHAVIOURINDEX` gives the expected Ic, Qtn and n for one point, index 1,
 * after `SetPoint` writes its inputs into the shared arrays with pa set to 100. The first test
 * compares against a reference table and also checks that the call leaves Fr and the effective
 * stress as given. The second test checks that points without a defined value get Ic 0, Qtn 0 and
 * n 1.
 */
#include "app/initialisevariables.h"
#include "data/variables.h"
#include "engine/cptsoilbehaviourindex.h"

#include <gtest/gtest.h>

namespace {

// Inputs come first (qt, total and effective stress, Fr), then the expected Ic, Qtn and n.
struct Case {
    const char *name;
    double qt, sv, sve, fr;
    double ic, qtn, n;
};

// qc and qt are set to the same value, so the result does not depend on which of the two the
// routine reads.
void SetPoint(double qt, double sv, double sve, double fr) {
    CPTQC(1) = qt;
    CPTQT(1) = qt;
    CPTSV(1) = sv;
    CPTSVE(1) = sve;
    CPTFR(1) = fr;
}

} // namespace

// Reference values from an independent evaluation of the damped iteration (pa = 100 kPa).
TEST(SoilBehaviourIndex, IterationTable) {
    const Case cases[] = {
        {"sand", 5.0, 100.0, 50.0, 1.0, 2.0024465, 76.227363, 0.63752722},
        {"clay", 1.0, 100.0, 50.0, 3.0, 2.8037943, 17.305142, 0.94320386},
        {"no friction uses F = 1", 5.0, 100.0, 50.0, 0.0, 2.0024465, 76.227363, 0.63752722},
        {"surface uses s' = 1", 5.0, 0.0, 0.0, 1.0, 1.5228502, 361.89907, 0.42980873},
        {"n capped at 1", 0.8, 200.0, 100.0, 5.0, 3.3058275, 6.0, 1.0},
        // Still moving by more than 1 % after 19 passes: the last average is kept.
        {"pass limit", 5.0, 0.01, 0.01, 5.0, 2.1241324, 24030.613, 0.67044893},
        {"pass limit, sand", 20.0, 0.01, 0.01, 0.5, 0.96476859, 1500.6454, 0.21881207},
    };
    for (const Case &c : cases) {
        INITIALISEVARIABLES();
        PAPRESSURE = 100.0;
        SetPoint(c.qt, c.sv, c.sve, c.fr);
        CPTSOILBEHAVIOURINDEX(1, 1);
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(CPTIC(1), c.ic, 1e-6);
        // The Qtn tolerance is relative because the table's Qtn values range from 6 to about
        // 24000.
        EXPECT_NEAR(CPTQTN(1), c.qtn, 1e-6 * c.qtn);
        EXPECT_NEAR(CPTNN(1), c.n, 1e-7);
        // In the "no friction" row, Fr stays 0 after the call even though the results match the
        // row with Fr 1.
        EXPECT_EQ(CPTFR(1), c.fr);
        EXPECT_EQ(CPTSVE(1), c.sve);
    }
}

TEST(SoilBehaviourIndex, UndefinedPoints) {
    const Case cases[] = {
        {"qc zero", 0.0, 0.0, 0.0, 1.0, 0, 0, 1},
        {"qt at effective stress", 0.05, 60.0, 50.0, 1.0, 0, 0, 1},
        {"qt at total stress", 0.1, 100.0, 50.0, 1.0, 0, 0, 1},
    };
    for (const Case &c : cases) {
        INITIALISEVARIABLES();
        PAPRESSURE = 100.0;
        // Ic is set to 9 beforehand, so the test shows that the call writes 0 instead of leaving
        // the old value.
        CPTIC(1) = 9.0;
        SetPoint(c.qt, c.sv, c.sve, c.fr);
        CPTSOILBEHAVIOURINDEX(1, 1);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CPTIC(1), 0.0);
        EXPECT_EQ(CPTQTN(1), 0.0);
        EXPECT_EQ(CPTNN(1), 1.0);
    }
}
