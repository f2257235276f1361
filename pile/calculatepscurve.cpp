#include "pile/calculatepscurve.h"
#include "data/variables.h"
#include "pile/pileaxlsettlefleming.h"
#include "ui/numbers.h"

namespace {

// The first point with the length below it and the next point at or beyond it; 0 for none.
int ToePoint(double L) {
    for (int i = 1; i < CPTLINE; ++i)
        if (CPTDEPTH(i) < L && CPTDEPTH(i + 1) >= L) return i;
    return 0;
}

// Inputs the method divides by: a message naming the first that is unusable.
std::string Refusal(const PsCurve &c, double D) {
    if (!(c.US + c.UB > 0.0))
        return "The pile has no capacity at its toe: run the pile capacity analysis first.";
    if (!(D > 0.0)) return "The first dimension of the pile section must be greater than 0.";
    if (!(PILEEB > 0.0)) return "Soil stiffness at pile base, Eb (kPa) must be greater than 0.";
    if (!(PILEE > 0.0)) return "Pile Elastic Modulus, E (kPa) must be greater than 0.";
    return std::string();
}

} // namespace

std::string CALCULATEPSCURVE(PsCurve &CURVE) {
    if (CPTLINE < 2) return "The pile settlement curve needs a record of two points or more.";
    PsCurve c;
    c.L = CPTDEPTH(CPTLINE) <= PILELENGTH ? CPTDEPTH(CPTLINE) : PILELENGTH;
    const int toe = ToePoint(c.L);
    if (toe == 0)
        return "Pile length for settlement, L (m) must be greater than the first depth of the "
               "record, " +
               IDoubleToString(CPTDEPTH(1), "(F0.2)") + " m.";
    c.US = CPTPILEFSULS(toe);
    c.UB = CPTPILEFBULS(toe);
    const double D = PILERUNDIAMETER;
    std::string refusal = Refusal(c, D);
    if (!refusal.empty()) return refusal;
    PILELENGTH = c.L;
    PILEAXLSETTLEFLEMING(PSCURVEPOINTS, PILEMS, PILEKE, PILEEB, D, c.L, PILEE, c.US, c.UB,
                         PILEVTOP.data(), PILEVDISP.data());
    CURVE = c;
    return std::string();
}
