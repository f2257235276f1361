#include "pile/calculatepscurve.h"
#include "data/variables.h"
#include "pile/pileaxlsettlefleming.h"
#include "pile/piletoe.h"
#include "ui/numbers.h"

namespace {

// Why the pile has no capacity at its toe point: where it takes load only from the toe down
// the message says so, and whether that level lies below the record.
std::string NoCapacity(int toe) {
    const double level = PILEHEADDEPTH + UNSUPPORTEDLENGTH;
    if (level < CPTDEPTH(toe))
        return "The pile has no capacity at its toe: run the pile capacity analysis first.";
    const std::string takes = "The pile takes load only below " + IDoubleToString(level, "(F0.2)") +
                              " m, its head depth plus its unsupported length, ";
    if (level >= CPTDEPTH(CPTLINE))
        return takes + "below the last depth of the record, " +
               IDoubleToString(CPTDEPTH(CPTLINE), "(F0.2)") + " m.";
    return takes + "not above its toe at " + IDoubleToString(CPTDEPTH(toe), "(F0.2)") + " m.";
}

// Inputs the method divides by: a message naming the first that is unusable.
std::string Refusal(const PsCurve &c, int toe, double D) {
    if (!(c.US + c.UB > 0.0)) return NoCapacity(toe);
    if (!(D > 0.0)) return "The first dimension of the pile section must be greater than 0.";
    if (!(PILEEB > 0.0)) return "Soil stiffness at pile base, Eb (kPa) must be greater than 0.";
    if (!(PILEE > 0.0)) return "Pile Elastic Modulus, E (kPa) must be greater than 0.";
    return std::string();
}

} // namespace

std::string CALCULATEPSCURVE(PsCurve &CURVE) {
    if (CPTLINE < 2) return "The pile settlement curve needs a record of two points or more.";
    PsCurve c;
    c.L = PILELENGTH;
    int toe = 0;
    const std::string noToe = PILETOE(c.L, toe);
    if (!noToe.empty()) return noToe;
    c.US = CPTPILEFSULS(toe);
    c.UB = CPTPILEFBULS(toe);
    const double D = PILERUNDIAMETER;
    std::string refusal = Refusal(c, toe, D);
    if (!refusal.empty()) return refusal;
    PILELENGTH = c.L;
    PILEAXLSETTLEFLEMING(PSCURVEPOINTS, PILEMS, PILEKE, PILEEB, D, c.L, PILEE, c.US, c.UB,
                         PILEVTOP.data(), PILEVDISP.data());
    CURVE = c;
    return std::string();
}
