#pragma once
#include <string>

// Points of the curve, as many as PILEVTOP and PILEVDISP hold.
constexpr int PSCURVEPOINTS = 50;

// What the settlement curve was computed from: the ultimate shaft and base resistances at
// the toe (MN) and the pile length (m) after its clip to the record.
struct PsCurve {
    double US = 0.0, UB = 0.0, L = 0.0;
};

// The head load-settlement curve (PILEVTOP, PILEVDISP) of a pile whose toe is the point just
// above the pile length, the length lowered to the record's last depth where it reaches it.
// Returns why no curve can be computed, changing nothing then, or an empty text.
std::string CALCULATEPSCURVE(PsCurve &CURVE);
