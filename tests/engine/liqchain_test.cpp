#include "app/initialisevariables.h"
#include "data/variables.h"
#include "engine/calculatecptdata.h"

#include <gtest/gtest.h>

namespace {

// Three equal points round 10 m; with soil 20, water 10 and the water table at the surface the
// middle point has sigma'v = pa = 100 kPa, so CN = 1 and Ksigma = 1 whatever the exponents.
void RunRecord(double qc, double fs, double u2) {
    INITIALISEVARIABLES();
    GAMMASOIL = 20.0;
    GAMMAWATER = 10.0;
    WATERDEPTH = 0.0;
    AMAX = 0.3;
    CPTLINE = 3;
    const double depths[] = {9.9, 10.0, 10.1};
    for (int i = 1; i <= 3; ++i) {
        CPTDEPTH(i) = depths[i - 1];
        CPTQC(i) = qc;
        CPTFS(i) = fs;
        CPTFU(i) = u2;
    }
    CALCULATECPTDATA();
}

struct Expected {
    const char *name;
    const RealPoints &array;
    double value;
};

void ExpectPoint2(std::initializer_list<Expected> expected) {
    for (const Expected &e : expected)
        EXPECT_NEAR(e.array(2), e.value, 2e-6) << e.name;
}

} // namespace

TEST(LiqChain, LooseSandLiquefies) {
    RunRecord(10.0, 50.0, 100.0);
    ASSERT_NEAR(CPTSVE0(2), 100.0, 1e-9);
    ExpectPoint2({
        {"Qtn", CPTQTN, 98.2},
        {"Ic", CPTIC, 1.744483},
        {"Kc", CPTKC, 1.067848},
        {"Qtn,cs", CPTQTNCS, 104.862628},
        {"psi", CPTPSI, -0.106805},
        {"rd", CPTRD, 0.896105},
        {"rd rob", CPTRDROB, 0.907},
        {"CSR", CPTCSR, 0.349481},
        {"CSR rob", CPTCSRROB, 0.353730},
        {"CN", CPTCN, 1.0},
        {"m", CPTCM, 0.498856},
        {"qc1N", CPTQC1N, 100.2},
        {"dqc1N", CPTDQC1N, 0.000081},
        {"qc1Ncs", CPTQC1NCS, 100.200081},
        {"MSF", CPTMSF, 1.000149},
        {"Ksigma", CPTKSIGMA, 1.0},
        {"CRRe", CPTCRRE, 0.137558},
        {"CRR", CPTCRR, 0.137579},
        {"CRR rob", CPTCRRROB, 0.187237},
        {"FS", CPTFOS, 0.393665},
        {"FS rob", CPTFOSROB, 0.529801},
        {"PL", CPTPL, 0.994565},
        {"PL rob", CPTPLROB, 0.965721},
        {"LPI", CPTPLI, 0.303167},
        {"LPI rob", CPTPLIROB, 0.235100},
        {"peak su ratio", CPTPEAKSURATIO, 0.0},
        {"liquefied su ratio", CPTLIQUEFSURATIO, 0.259574},
        {"liquefied su", CPTLIQUEFSU, 25.957447},
    });
}

// Above the Ic cut-off: no fines increment in the stored values, fixed resistance and safety,
// and a Qtn,cs past 70 held there for the liquefied strength.
TEST(LiqChain, ClayIsNotAssessed) {
    RunRecord(1.0, 40.0, 500.0);
    ASSERT_NEAR(CPTSVE0(2), 100.0, 1e-9);
    EXPECT_EQ(CPTSBTN(2), 3);
    ExpectPoint2({
        {"Qtn", CPTQTN, 9.0},
        {"Ic", CPTIC, 3.133333},
        {"Kc", CPTKC, 8.351585},
        {"Qtn,cs", CPTQTNCS, 75.164269},
        {"psi", CPTPSI, -0.059084},
        {"CSR", CPTCSR, 0.349481},
        {"CN", CPTCN, 1.0},
        {"m", CPTCM, 0.575980},
        {"qc1N", CPTQC1N, 11.0},
        {"dqc1N", CPTDQC1N, 0.0},
        {"qc1Ncs", CPTQC1NCS, 11.0},
        {"CRRe", CPTCRRE, 0.067006},
        {"CRR", CPTCRR, 4.0},
        {"CRR rob", CPTCRRROB, 0.4293},
        {"FS", CPTFOS, 2.0},
        {"FS rob", CPTFOSROB, 2.0},
        {"PL", CPTPL, 0.006492},
        {"PL rob", CPTPLROB, 0.006492},
        {"LPI", CPTPLI, 0.0},
        {"LPI rob", CPTPLIROB, 0.0},
        {"peak su ratio", CPTPEAKSURATIO, 0.642857},
        {"liquefied su ratio", CPTLIQUEFSURATIO, 0.259574},
        {"liquefied su", CPTLIQUEFSU, 25.957447},
    });
}

// A fill raises the liquefaction stresses only; the flow strength keeps the in-situ stress.
TEST(LiqChain, FillChangesCyclicStressNotFlowStrength) {
    RunRecord(10.0, 50.0, 100.0);
    const double su = CPTLIQUEFSU(2);
    LIQUEANALYSISOPTION = 2;
    FILLHEIGHT = 2.0;
    FILLGAMMA = 20.0;
    CALCULATECPTDATA();
    // sigma'v,L = 140: CSR = 0.65 * 240 * 0.3 * rd / 140, Ksigma = 1 - C * ln(1.4).
    EXPECT_NEAR(CPTCSR(2), 0.65 * 240.0 * 0.3 * 0.896105 / 140.0, 1e-6);
    EXPECT_LT(CPTKSIGMA(2), 1.0);
    EXPECT_LT(CPTCN(2), 1.0);
    EXPECT_NEAR(CPTLIQUEFSU(2), su, 1e-12);
}
