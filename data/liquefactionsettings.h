/*
 * Holds the project's liquefaction inputs in one global object whose member initialisers are the
 * values the settings start with. Each member is also exposed by a constexpr reference, so code
 * uses it as a plain global. The project file's settings table points at these same references.
 */
#pragma once
// The project's liquefaction settings; the engine reads all but the method.

struct LiquefactionSettings {
    int LIQUEANALYSISMETHOD = 1;
    double MAGNITUDE = 7.5;
    double AMAX = 0.09;
    double DEFAULTIC = 2.6;
    int LIQUEANALYSISOPTION = 1;
    double FILLHEIGHT = 0.0, FILLGAMMA = 0.0, LIQUECUTDEPTH = 0.0;
};
extern LiquefactionSettings LIQUEFACTIONSETTINGS;

inline constexpr int &LIQUEANALYSISMETHOD = LIQUEFACTIONSETTINGS.LIQUEANALYSISMETHOD;
inline constexpr double &MAGNITUDE = LIQUEFACTIONSETTINGS.MAGNITUDE;
inline constexpr double &AMAX = LIQUEFACTIONSETTINGS.AMAX;
inline constexpr double &DEFAULTIC = LIQUEFACTIONSETTINGS.DEFAULTIC;
inline constexpr int &LIQUEANALYSISOPTION = LIQUEFACTIONSETTINGS.LIQUEANALYSISOPTION;
inline constexpr double &FILLHEIGHT = LIQUEFACTIONSETTINGS.FILLHEIGHT;
inline constexpr double &FILLGAMMA = LIQUEFACTIONSETTINGS.FILLGAMMA;
inline constexpr double &LIQUECUTDEPTH = LIQUEFACTIONSETTINGS.LIQUECUTDEPTH;
