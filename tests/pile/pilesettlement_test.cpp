/*
 * Tests the Fleming axial load-settlement curve and the step that builds it from a pile capacity
 * record. PILEAXLSETTLEFLEMING fills 50 head loads and settlements from the shaft and base
 * capacities, the soil and pile stiffness and the pile size. ExpectSteps splits each settlement
 * into a rigid part and an elastic shortening by running again with twice the pile modulus. The
 * fixture lays a ten-point record over the shared globals. CALCULATEPSCURVE then picks the toe
 * point, clips the length and writes PILEVTOP and PILEVDISP, or returns a message and leaves the
 * curve and length as they were.
 */
#include "app/initialisevariables.h"
#include "data/variables.h"
#include "pile/calculatepscurve.h"
#include "pile/pileaxlsettlefleming.h"
#include "pile/pilecapacityperdepth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Steps of a curve worked out apart from the code: the settlement of the rigid pile found by
// bisection on shaft + base load = head load, the shortening from its two branches.
struct Step {
    int i;
    double load, rigid, shortening;
};

struct Inputs {
    // Shaft capacity us 1 and base capacity ub 2 make the head load run to 0.95 × 3 at step 50.
    double ms = 0.005, ke = 0.5, eb = 20000.0, d = 0.9, l = 10.0, e = 34.8e6, us = 1.0, ub = 2.0;
};

struct Curve {
    double load[50], settlement[50];
};

Curve Fleming(const Inputs &in, double e) {
    Curve c;
    PILEAXLSETTLEFLEMING(50, in.ms, in.ke, in.eb, in.d, in.l, e, in.us, in.ub, c.load,
                         c.settlement);
    return c;
}

// Doubling the pile modulus halves the shortening and leaves the rigid settlement, which
// splits the settlement into its two parts.
void ExpectSteps(const Inputs &in, std::initializer_list<Step> steps) {
    const Curve c = Fleming(in, in.e), stiffer = Fleming(in, 2.0 * in.e);
    EXPECT_EQ(c.load[0], 0.0);
    EXPECT_EQ(c.settlement[0], 0.0);
    for (const Step &s : steps) {
        const int k = s.i - 1;
        // Shortening scales with 1/E and the rigid part does not. So the drop in settlement when E
        // is doubled is half the shortening.
        const double shortening = 2.0 * (c.settlement[k] - stiffer.settlement[k]);
        EXPECT_NEAR(c.load[k], s.load, 1e-12) << s.i;
        EXPECT_NEAR(shortening, s.shortening, 1e-9 * s.shortening) << s.i;
        // The absolute 1e-12 term is needed where the rigid part is exactly 0, as in the
        // rigid-shaft cases.
        EXPECT_NEAR(c.settlement[k] - shortening, s.rigid, 1e-12 + 1e-8 * s.rigid) << s.i;
    }
}

} // namespace

TEST(PileSettlement, FlemingExample) {
    // Loads rise evenly over 49 intervals, so step 2 is 2.85 / 49 = 0.0581633. Steps 18 and 19
    // straddle the shaft capacity of 1.
    ExpectSteps(Inputs(), {
                              {2, 5.816326457627e-02, 2.415485592733e-04, 1.313604521594e-05},
                              {17, 9.306122332203e-01, 9.556462546787e-03, 2.101767234551e-04},
                              {18, 9.887754977966e-01, 1.089841337597e-02, 2.233127686710e-04},
                              {19, 1.046938762373e+00, 1.238791301562e-02, 2.470498299992e-04},
                              {34, 1.919387731017e+00, 6.462935743448e-02, 6.411311864774e-04},
                              {50, 2.849999964237e+00, 8.543934013069e-01, 1.061484633388e-03},
                          });
    // The top load is 3 times 0.95 held as a float, 2.84999996, not 2.85.
    EXPECT_EQ(Fleming(Inputs(), 34.8e6).load[49], 3.0 * double(0.95f));
}

// No base: the shaft hyperbola alone. A rigid shaft: no settlement while the shaft carries it.
TEST(PileSettlement, NoBaseAndRigidShaft) {
    Inputs noBase;
    noBase.ub = 0.0;
    ExpectSteps(noBase, {
                            {2, 1.938775485876e-02, 8.896982196244e-05, 4.378681738648e-06},
                            {26, 4.846938714689e-01, 4.232673164256e-03, 1.094670434662e-04},
                            {50, 9.499999880791e-01, 8.549997854233e-02, 2.145554051937e-04},
                        });
    Inputs rigid;
    // With Ms 0 the rigid part is 0 through step 18, at load 0.989. It starts at step 19, at load
    // 1.047, once the load passes the shaft capacity of 1.
    rigid.ms = 0.0;
    ExpectSteps(rigid, {
                           {2, 5.816326457627e-02, 0.0, 1.313604521594e-05},
                           {18, 9.887754977966e-01, 0.0, 2.233127686710e-04},
                           {19, 1.046938762373e+00, 1.602228729222e-03, 2.470498299992e-04},
                           {50, 2.849999964237e+00, 8.222220102946e-01, 1.061484633388e-03},
                       });
}

// The rigid settlement makes shaft + base load equal the head load at every step.
TEST(PileSettlement, LoadsBalanceAtEveryStep) {
    const Inputs in;
    // The largest double as modulus leaves the shortening negligible, so the settlement is the
    // rigid part alone.
    const Curve c = Fleming(in, std::numeric_limits<double>::max());
    // For the default inputs cc = 0.0045, ee = 18 and dd = 1.2.
    const double cc = in.ms * in.d, ee = in.d * in.eb / 1000.0, dd = 0.6 * in.ub;
    for (int k = 0; k < 50; ++k) {
        const double s = c.settlement[k];
        const double shaft = in.us * s / (cc + s), base = in.ub * ee * s / (dd + ee * s);
        EXPECT_NEAR(shaft + base, c.load[k], 1e-12 * std::max(1.0, c.load[k])) << k + 1;
    }
}

// Shortening while the shaft carries the load: slope 4 Ke L / (pi D^2 Ep); beyond the shaft
// capacity, slope 4 L / (pi D^2 Ep); the branches meet at the shaft capacity.
TEST(PileSettlement, ShorteningBranches) {
    Inputs in;
    // Ms 0 keeps the rigid part independent of E. With us 0.5, steps 27 onward lie on the second
    // branch: step 27 carries 0.95 × 26 / 49 = 0.504.
    in.ms = 0.0;
    in.us = 0.5;
    in.ub = 0.5;
    const double stiffness = M_PI * in.d * in.d * in.e / 1000.0;
    const Curve c = Fleming(in, in.e), stiffer = Fleming(in, 2.0 * in.e);
    for (int k = 1; k < 50; ++k) {
        const double p = c.load[k], shortening = 2.0 * (c.settlement[k] - stiffer.settlement[k]);
        const double atShaft = 4.0 * in.us * in.ke * in.l / stiffness;
        const double wanted = p <= in.us ? 4.0 * p * in.ke * in.l / stiffness
                                         : atShaft + 4.0 * (p - in.us) * in.l / stiffness;
        EXPECT_NEAR(shortening, wanted, 1e-12) << k + 1;
    }
}

namespace {

// Ten points at 1 m from 1 m; the capacity arrays grow with the point number.
class PsCurveInputs : public ::testing::Test {
  protected:
    // The framework calls this before each test, and UnusableInputsChangeNothing calls it again by
    // hand between cases. The record is laid over what INITIALISEVARIABLES resets.
    void SetUp() override {
        INITIALISEVARIABLES();
        CPTLINE = 10;
        for (int i = 1; i <= 10; ++i) {
            CPTDEPTH(i) = i;
            CPTPILEFSULS(i) = 0.1 * i;
            CPTPILEFBULS(i) = 1.0 * i;
        }
        PILERUNDIAMETER = 0.9;
        PILEE = 34.8e6;
    }
};

} // namespace

TEST_F(PsCurveInputs, ToeIsThePointAboveTheLength) {
    struct Case {
        double length;
        int toe;
        double clipped;
    };
    // The toe is the last point strictly above the length. So 4.0 gives point 3, 4.5 gives point 4
    // and 1.01 gives point 1. 25 is clipped to the last depth, 10 m, which gives point 9.
    const Case cases[] = {
        {4.0, 3, 4.0}, {4.5, 4, 4.5}, {1.01, 1, 1.01}, {10.0, 9, 10.0}, {25.0, 9, 10.0}};
    for (const Case &c : cases) {
        PILELENGTH = c.length;
        PsCurve curve;
        ASSERT_EQ(CALCULATEPSCURVE(curve), "") << c.length;
        EXPECT_DOUBLE_EQ(curve.US, 0.1 * c.toe) << c.length;
        EXPECT_DOUBLE_EQ(curve.UB, 1.0 * c.toe) << c.length;
        EXPECT_EQ(curve.L, c.clipped);
        // The clipped length is also written back to the shared PILELENGTH.
        EXPECT_EQ(PILELENGTH, c.clipped);
        Curve wanted;
        // Ms 0.005, Ke 0.5 and Eb 20000 are the values CALCULATEPSCURVE must read from the state
        // the fixture leaves, or the curves would not match.
        PILEAXLSETTLEFLEMING(50, 0.005, 0.5, 20000.0, 0.9, c.clipped, 34.8e6, 0.1 * c.toe,
                             1.0 * c.toe, wanted.load, wanted.settlement);
        EXPECT_EQ(PILEVDISP(50), wanted.settlement[49]) << c.length;
        EXPECT_EQ(PILEVTOP(50), wanted.load[49]) << c.length;
    }
}

// Inputs the method cannot use give a message and change neither the curve nor the length.
TEST_F(PsCurveInputs, UnusableInputsChangeNothing) {
    struct Case {
        const char *what;
        void (*spoil)();
        const char *message;
    };
    // The two load-depth cases also zero the capacity at point 9 and still get the depth message,
    // so that check is reported first. A point 3 at 0.5 m makes 0.5 m the shallowest depth quoted,
    // even though point 1 is at 1 m.
    const Case cases[] = {
        {"length at the first depth", [] { PILELENGTH = 1.0; },
         "Pile length for settlement, L (m) must be greater than the shallowest depth of the "
         "record, 1.00 m."},
        {"length at a depth that stepped back", [] { CPTDEPTH(3) = 0.5, PILELENGTH = 0.5; },
         "Pile length for settlement, L (m) must be greater than the shallowest depth of the "
         "record, 0.50 m."},
        {"load taken below the record",
         [] {
             PILEHEADDEPTH = 1000.0;
             CPTPILEFSULS(9) = CPTPILEFBULS(9) = 0.0;
         },
         "The pile takes load only below 1000.00 m, its head depth plus its unsupported length, "
         "below the last depth of the record, 10.00 m."},
        {"load taken below the toe",
         [] {
             PILEHEADDEPTH = 6.0;
             // 6 + 3.5 = 9.5 m, which lies below the toe (point 9, at 9 m) once the 25 m length is
             // clipped to 10 m.
             UNSUPPORTEDLENGTH = 3.5;
             CPTPILEFSULS(9) = CPTPILEFBULS(9) = 0.0;
         },
         "The pile takes load only below 9.50 m, its head depth plus its unsupported length, not "
         "above its toe at 9.00 m."},
        {"one point", [] { CPTLINE = 1; },
         "The pile settlement curve needs a record of two points or more."},
        {"no capacity", [] { CPTPILEFSULS(9) = CPTPILEFBULS(9) = 0.0; },
         "The pile has no capacity at its toe: run the pile capacity analysis first."},
        {"capacity not a number", [] { CPTPILEFBULS(9) = std::nan(""); },
         "The pile has no capacity at its toe: run the pile capacity analysis first."},
        {"no diameter", [] { PILERUNDIAMETER = 0.0; },
         "The first dimension of the pile section must be greater than 0."},
        {"soil stiffness", [] { PILEEB = -5.0; },
         "Soil stiffness at pile base, Eb (kPa) must be greater than 0."},
        {"pile modulus", [] { PILEE = 0.0; },
         "Pile Elastic Modulus, E (kPa) must be greater than 0."},
    };
    for (const Case &c : cases) {
        SetUp();
        // On success 25 m would be clipped to 10 m, so an unchanged length shows that a failing
        // call wrote nothing back.
        PILELENGTH = 25.0;
        PILEVTOP.fill(7.0);
        PILEVDISP.fill(7.0);
        c.spoil();
        const double length = PILELENGTH;
        PsCurve curve;
        EXPECT_EQ(CALCULATEPSCURVE(curve), c.message) << c.what;
        EXPECT_EQ(PILELENGTH, length) << c.what;
        EXPECT_EQ(PILEVTOP(50), 7.0) << c.what;
        EXPECT_EQ(PILEVDISP(1), 7.0) << c.what;
    }
}

// The diameter is the first dimension the capacity run used, not the section type's default.
TEST_F(PsCurveInputs, DiameterOfTheCapacityRun) {
    for (int i = 1; i <= 10; ++i) {
        CPTQC(i) = 5.0;
        CPTIC(i) = 2.0;
    }
    // Diameter 0.6 with the perimeter and area of its circle, where the area is pi × 0.6²/4 = pi ×
    // 0.09.
    PILECAPACITYPERDEPTH(0.6, M_PI * 0.6, M_PI * 0.09);
    EXPECT_EQ(PILERUNDIAMETER, 0.6);
    // The section data keeps 0.9, so the curve below matches only if it uses the 0.6 from the
    // capacity run.
    EXPECT_EQ(PILESECTIONDATA(2), 0.9);
    PILELENGTH = 5.0;
    PsCurve curve;
    ASSERT_EQ(CALCULATEPSCURVE(curve), "");
    Curve wanted;
    PILEAXLSETTLEFLEMING(50, 0.005, 0.5, 20000.0, 0.6, 5.0, 34.8e6, CPTPILEFSULS(4),
                         CPTPILEFBULS(4), wanted.load, wanted.settlement);
    EXPECT_EQ(PILEVDISP(50), wanted.settlement[49]);
}
