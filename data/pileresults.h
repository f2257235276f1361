#pragma once
// The pile capacity per depth of the last run and its load-settlement steps.
#include "data/recordstore.h"

struct PileResults {
    // CPTPILEKCA is the kc each fb was computed with, from qca: the engine's CPTPILEKC, from qc,
    // is written again by every engine run.
    RealPoints CPTQCA{}, CPTPILEKCA{}, CPTPILEFS{}, CPTPILEFB{}, CPTPILETOTALFS{}, CPTPILETOTALFB{},
        CPTPILEFSULS{}, CPTPILEFBULS{}, CPTPILEULS{}, CPTPILEFACTORED{}, CPTPILEPARTIAL{},
        CPTPILEOVERALL{}, CPTPILEQA{}, CPTPILEQSFACTORED{}, CPTPILEQBFACTORED{};
    Array1<double, 50> PILEVTOP{}, PILEVDISP{};
    // First section dimension (m) of the last capacity run, the diameter of its settlement curve.
    double PILERUNDIAMETER = 0.0;
};
extern PileResults PILERESULTS;

inline constexpr RealPoints &CPTQCA = PILERESULTS.CPTQCA;
inline constexpr RealPoints &CPTPILEKCA = PILERESULTS.CPTPILEKCA;
inline constexpr RealPoints &CPTPILEFS = PILERESULTS.CPTPILEFS;
inline constexpr RealPoints &CPTPILEFB = PILERESULTS.CPTPILEFB;
inline constexpr RealPoints &CPTPILETOTALFS = PILERESULTS.CPTPILETOTALFS;
inline constexpr RealPoints &CPTPILETOTALFB = PILERESULTS.CPTPILETOTALFB;
inline constexpr RealPoints &CPTPILEFSULS = PILERESULTS.CPTPILEFSULS;
inline constexpr RealPoints &CPTPILEFBULS = PILERESULTS.CPTPILEFBULS;
inline constexpr RealPoints &CPTPILEULS = PILERESULTS.CPTPILEULS;
inline constexpr RealPoints &CPTPILEFACTORED = PILERESULTS.CPTPILEFACTORED;
inline constexpr RealPoints &CPTPILEPARTIAL = PILERESULTS.CPTPILEPARTIAL;
inline constexpr RealPoints &CPTPILEOVERALL = PILERESULTS.CPTPILEOVERALL;
inline constexpr RealPoints &CPTPILEQA = PILERESULTS.CPTPILEQA;
inline constexpr RealPoints &CPTPILEQSFACTORED = PILERESULTS.CPTPILEQSFACTORED;
inline constexpr RealPoints &CPTPILEQBFACTORED = PILERESULTS.CPTPILEQBFACTORED;
inline constexpr Array1<double, 50> &PILEVTOP = PILERESULTS.PILEVTOP;
inline constexpr Array1<double, 50> &PILEVDISP = PILERESULTS.PILEVDISP;
inline constexpr double &PILERUNDIAMETER = PILERESULTS.PILERUNDIAMETER;
