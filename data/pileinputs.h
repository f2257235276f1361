#pragma once
// The pile tool's section, design approach and options; the engine reads the section data,
// the category and the kc group. The options' modulus starts as the section's.
#include "data/fixedarray.h"

// The section's modulus (kPa) at start-up and after New.
inline constexpr double PILEMODULUS = 3.48e7;

struct PileInputs {
    int PILESECTIONTYPE = 1;
    Array1<double, 6> PILESECTIONDATA{PILEMODULUS, 0.9};
    int PILECATEGORY = 1, PILEKCGROUP = 1, DESIGNAPPROACH = 1;
    double FACTORSHAFT = 1.5, FACTORBASE = 3.0, FACTORTOTAL = 2.0, PHISHAFT = 0.5, PHIBASE = 0.5;
    double UNSUPPORTEDLENGTH = 0.0, PILEHEADDEPTH = 0.0, PILEMS = 0.005, PILEKE = 0.5,
           PILEEB = 20000.0, PILELENGTH = 10.0, PILEE = PILEMODULUS;
};
extern PileInputs PILEINPUTS;

inline constexpr int &PILESECTIONTYPE = PILEINPUTS.PILESECTIONTYPE;
inline constexpr Array1<double, 6> &PILESECTIONDATA = PILEINPUTS.PILESECTIONDATA;
inline constexpr int &PILECATEGORY = PILEINPUTS.PILECATEGORY;
inline constexpr int &PILEKCGROUP = PILEINPUTS.PILEKCGROUP;
inline constexpr int &DESIGNAPPROACH = PILEINPUTS.DESIGNAPPROACH;
inline constexpr double &FACTORSHAFT = PILEINPUTS.FACTORSHAFT;
inline constexpr double &FACTORBASE = PILEINPUTS.FACTORBASE;
inline constexpr double &FACTORTOTAL = PILEINPUTS.FACTORTOTAL;
inline constexpr double &PHISHAFT = PILEINPUTS.PHISHAFT;
inline constexpr double &PHIBASE = PILEINPUTS.PHIBASE;
inline constexpr double &UNSUPPORTEDLENGTH = PILEINPUTS.UNSUPPORTEDLENGTH;
inline constexpr double &PILEHEADDEPTH = PILEINPUTS.PILEHEADDEPTH;
inline constexpr double &PILEMS = PILEINPUTS.PILEMS;
inline constexpr double &PILEKE = PILEINPUTS.PILEKE;
inline constexpr double &PILEEB = PILEINPUTS.PILEEB;
inline constexpr double &PILELENGTH = PILEINPUTS.PILELENGTH;
inline constexpr double &PILEE = PILEINPUTS.PILEE;
