/*
 * Gathers every per-point array the engine derives into one global EngineResults object and gives
 * each member its own global name through a constexpr reference, so formulas write CPTQT(i) rather
 * than ENGINERESULTS.CPTQT(i). The struct groups the arrays by the stage that fills them: stresses
 * and normalisation, correlations, the two cyclic liquefaction methods, probability and index,
 * state parameter and flow liquefaction, then the depth-axis ticks. Because ENGINERESULTS is
 * declared extern, every file that includes this header reads and writes the same arrays.
 */
#pragma once
// What the engine derives from the working set, point by point.
#include "data/recordstore.h"

// Each member's {} value-initialises it, so a static EngineResults holds zeros in every array and
// in NUSERY until the engine first writes them.
struct EngineResults {
    // Stresses and normalisation.
    RealPoints CPTQT{}, CPTRF{}, CPTGM{}, CPTSV{}, CPTSV0{}, CPTWU0{}, CPTSVE{}, CPTSVE0{},
        CPTQQT{}, CPTFR{}, CPTIC{}, CPTQTN{}, CPTNN{};
    // Kept as IntPoints rather than RealPoints, so each value stored here is a whole number.
    IntPoints CPTSBTN{};
    // Correlations.
    RealPoints CPTVS{}, CPTGAMMA{}, CPTG0{}, CPTKS{}, CPTBQ{};
    // Also IntPoints, unlike the real-valued correlations on either side of it.
    IntPoints CPTN60{};
    RealPoints CPTPHI{}, CPTOCR{}, CPTK0{}, CPTDR{}, CPTSU{}, CPTST{}, CPTFC{}, CPTES{}, CPTMS{};
    // CPTPILEKC is written again by every engine run, which is why the pile results keep the kc
    // their base resistance used in a separate array, CPTPILEKCA.
    RealPoints CPTPILEKC{}, CPTPILEALPHA{}, CPTKSSPRING{}, CPTPC{}, CPTCOHESION{}, CPTCV{};
    // Cyclic liquefaction, first method.
    RealPoints CPTRD{}, CPTCSR{}, CPTCN{}, CPTCM{}, CPTQC1N{}, CPTDQC1N{}, CPTQC1NCS{}, CPTMSF{},
        CPTKSIGMA{}, CPTCRRE{}, CPTCRR{}, CPTFOS{};
    // Probability and index.
    RealPoints CPTPL{}, CPTPLROB{}, CPTPLI{}, CPTPLIROB{};
    // Cyclic liquefaction, second method.
    RealPoints CPTKC{}, CPTQTNCS{}, CPTRDROB{}, CPTCSRROB{}, CPTCRRROB{}, CPTFOSROB{};
    // State parameter and flow liquefaction.
    RealPoints CPTPSI{}, CPTPEAKSURATIO{}, CPTLIQUEFSURATIO{}, CPTLIQUEFSU{};
    // Depth-axis ticks of the current record.
    RealPoints USERYC{};
    // Starts at 0, so no depth-axis ticks are counted until the engine sets it.
    int NUSERY = 0;
};
// The single shared object; each reference below binds to one of its members.
extern EngineResults ENGINERESULTS;

// The reference can be constexpr because ENGINERESULTS has static storage, so the address of each
// member is a constant. Using CPTQT is then exactly the same as using ENGINERESULTS.CPTQT. A
// member added to the struct needs a matching line here before code can use its global name.
inline constexpr RealPoints &CPTQT = ENGINERESULTS.CPTQT;
inline constexpr RealPoints &CPTRF = ENGINERESULTS.CPTRF;
inline constexpr RealPoints &CPTGM = ENGINERESULTS.CPTGM;
inline constexpr RealPoints &CPTSV = ENGINERESULTS.CPTSV;
inline constexpr RealPoints &CPTSV0 = ENGINERESULTS.CPTSV0;
inline constexpr RealPoints &CPTWU0 = ENGINERESULTS.CPTWU0;
inline constexpr RealPoints &CPTSVE = ENGINERESULTS.CPTSVE;
inline constexpr RealPoints &CPTSVE0 = ENGINERESULTS.CPTSVE0;
inline constexpr RealPoints &CPTQQT = ENGINERESULTS.CPTQQT;
inline constexpr RealPoints &CPTFR = ENGINERESULTS.CPTFR;
inline constexpr RealPoints &CPTIC = ENGINERESULTS.CPTIC;
inline constexpr RealPoints &CPTQTN = ENGINERESULTS.CPTQTN;
inline constexpr RealPoints &CPTNN = ENGINERESULTS.CPTNN;
// Declared as IntPoints & to match the member's type; a RealPoints & here would not compile,
// because a non-const reference cannot bind to a different type.
inline constexpr IntPoints &CPTSBTN = ENGINERESULTS.CPTSBTN;
inline constexpr RealPoints &CPTVS = ENGINERESULTS.CPTVS;
inline constexpr RealPoints &CPTGAMMA = ENGINERESULTS.CPTGAMMA;
inline constexpr RealPoints &CPTG0 = ENGINERESULTS.CPTG0;
inline constexpr RealPoints &CPTKS = ENGINERESULTS.CPTKS;
inline constexpr RealPoints &CPTBQ = ENGINERESULTS.CPTBQ;
inline constexpr IntPoints &CPTN60 = ENGINERESULTS.CPTN60;
inline constexpr RealPoints &CPTPHI = ENGINERESULTS.CPTPHI;
inline constexpr RealPoints &CPTOCR = ENGINERESULTS.CPTOCR;
inline constexpr RealPoints &CPTK0 = ENGINERESULTS.CPTK0;
inline constexpr RealPoints &CPTDR = ENGINERESULTS.CPTDR;
inline constexpr RealPoints &CPTSU = ENGINERESULTS.CPTSU;
inline constexpr RealPoints &CPTST = ENGINERESULTS.CPTST;
inline constexpr RealPoints &CPTFC = ENGINERESULTS.CPTFC;
inline constexpr RealPoints &CPTES = ENGINERESULTS.CPTES;
inline constexpr RealPoints &CPTMS = ENGINERESULTS.CPTMS;
inline constexpr RealPoints &CPTPILEKC = ENGINERESULTS.CPTPILEKC;
inline constexpr RealPoints &CPTPILEALPHA = ENGINERESULTS.CPTPILEALPHA;
inline constexpr RealPoints &CPTKSSPRING = ENGINERESULTS.CPTKSSPRING;
inline constexpr RealPoints &CPTPC = ENGINERESULTS.CPTPC;
inline constexpr RealPoints &CPTCOHESION = ENGINERESULTS.CPTCOHESION;
inline constexpr RealPoints &CPTCV = ENGINERESULTS.CPTCV;
inline constexpr RealPoints &CPTRD = ENGINERESULTS.CPTRD;
inline constexpr RealPoints &CPTCSR = ENGINERESULTS.CPTCSR;
inline constexpr RealPoints &CPTCN = ENGINERESULTS.CPTCN;
inline constexpr RealPoints &CPTCM = ENGINERESULTS.CPTCM;
inline constexpr RealPoints &CPTQC1N = ENGINERESULTS.CPTQC1N;
inline constexpr RealPoints &CPTDQC1N = ENGINERESULTS.CPTDQC1N;
inline constexpr RealPoints &CPTQC1NCS = ENGINERESULTS.CPTQC1NCS;
inline constexpr RealPoints &CPTMSF = ENGINERESULTS.CPTMSF;
inline constexpr RealPoints &CPTKSIGMA = ENGINERESULTS.CPTKSIGMA;
inline constexpr RealPoints &CPTCRRE = ENGINERESULTS.CPTCRRE;
inline constexpr RealPoints &CPTCRR = ENGINERESULTS.CPTCRR;
inline constexpr RealPoints &CPTFOS = ENGINERESULTS.CPTFOS;
inline constexpr RealPoints &CPTPL = ENGINERESULTS.CPTPL;
inline constexpr RealPoints &CPTPLROB = ENGINERESULTS.CPTPLROB;
inline constexpr RealPoints &CPTPLI = ENGINERESULTS.CPTPLI;
inline constexpr RealPoints &CPTPLIROB = ENGINERESULTS.CPTPLIROB;
inline constexpr RealPoints &CPTKC = ENGINERESULTS.CPTKC;
inline constexpr RealPoints &CPTQTNCS = ENGINERESULTS.CPTQTNCS;
inline constexpr RealPoints &CPTRDROB = ENGINERESULTS.CPTRDROB;
inline constexpr RealPoints &CPTCSRROB = ENGINERESULTS.CPTCSRROB;
inline constexpr RealPoints &CPTCRRROB = ENGINERESULTS.CPTCRRROB;
inline constexpr RealPoints &CPTFOSROB = ENGINERESULTS.CPTFOSROB;
inline constexpr RealPoints &CPTPSI = ENGINERESULTS.CPTPSI;
inline constexpr RealPoints &CPTPEAKSURATIO = ENGINERESULTS.CPTPEAKSURATIO;
inline constexpr RealPoints &CPTLIQUEFSURATIO = ENGINERESULTS.CPTLIQUEFSURATIO;
inline constexpr RealPoints &CPTLIQUEFSU = ENGINERESULTS.CPTLIQUEFSU;
inline constexpr RealPoints &USERYC = ENGINERESULTS.USERYC;
// A reference to the int itself, so an assignment to NUSERY changes ENGINERESULTS.NUSERY.
inline constexpr int &NUSERY = ENGINERESULTS.NUSERY;
