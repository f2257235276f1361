/*
 * Defines two column sets for the cyclic results table and picks one by LIQUEANALYSISMETHOD for
 * the shared table routine on IDD_CYCLICRESULTS. Each column gives a heading, the working-set
 * array it reads, a Fortran-style format and a width. Both sets begin with the same six measured
 * and stress columns. Kc and Qtncs are the only later columns they share.
 */
#include "liquefaction/displayliquefactioncptdata.h"
#include "data/variables.h"
#include "plots/showresultstable.h"
#include "resources/resourceids.h"

namespace {

// Fixed-point format, 13 characters wide with three decimals; every column in both sets uses it.
constexpr const char *F133 = "(F13.3)";

// Columns for method 1, in the order they are shown.
const ResultsColumn boulangerIdriss[23] = {
    {"Depth (m)", &CPTDEPTH, F133, 40},
    {"qc (MPa)", &CPTQCIN, F133, 40},
    {"fs (kPa)", &CPTFSIN, F133, 40},
    {"u (kPa)", &CPTFUIN, F133, 40},
    {"Sv (kPa)", &CPTSV0, F133, 40},
    {"Sv' (kPa)", &CPTSVE0, F133, 40},
    {"Kc", &CPTKC, F133, 40},
    {"Qtncs", &CPTQTNCS, F133, 40},
    {"Psi", &CPTPSI, F133, 40},
    {"Rd", &CPTRD, F133, 40},
    {"CSR", &CPTCSR, F133, 40},
    {"Cn", &CPTCN, F133, 40},
    {"m", &CPTCM, F133, 40},
    {"qc1N", &CPTQC1N, F133, 40},
    {"dqc1N", &CPTDQC1N, F133, 40},
    {"qc1Ncs", &CPTQC1NCS, F133, 40},
    {"MSF", &CPTMSF, F133, 40},
    {"Ksigma", &CPTKSIGMA, F133, 40},
    {"CRRe", &CPTCRRE, F133, 40},
    {"CRR", &CPTCRR, F133, 40},
    {"FOS", &CPTFOS, F133, 40},
    {"LPI", &CPTPLI, F133, 40},
    {"PL", &CPTPL, F133, 40},
};

// Columns for any other method. Where the two methods differ they read the arrays whose names end
// in ROB, such as CPTRDROB rather than CPTRD.
const ResultsColumn robertson[14] = {
    {"Depth (m)", &CPTDEPTH, F133, 40}, {"qc (MPa)", &CPTQCIN, F133, 40},
    {"fs (kPa)", &CPTFSIN, F133, 40},   {"u (kPa)", &CPTFUIN, F133, 40},
    {"Sv (kPa)", &CPTSV0, F133, 40},    {"Sv' (kPa)", &CPTSVE0, F133, 40},
    {"Kc", &CPTKC, F133, 40},           {"Qtncs", &CPTQTNCS, F133, 40},
    {"Rd", &CPTRDROB, F133, 40},        {"CSR", &CPTCSRROB, F133, 40},
    {"CRR7.5", &CPTCRRROB, F133, 40},   {"FOS", &CPTFOSROB, F133, 40},
    {"LPI", &CPTPLIROB, F133, 40},      {"PL", &CPTPLROB, F133, 40},
};

} // namespace

void DISPLAYLIQUEFACTIONCPTDATA() {
    // Only the value 1 selects the 23-column set, so a value of 0 or 3 also gets the 14-column
    // one.
    if (LIQUEANALYSISMETHOD == 1)
        SHOWRESULTSTABLE(IDD_CYCLICRESULTS, IDD_CYCLICTOOL, IDF_CYCLICGRID, boulangerIdriss, 4,
                         "Cyclic Liquefaction analysis results - Boulanger and Idriss (2014)");
    else
        SHOWRESULTSTABLE(IDD_CYCLICRESULTS, IDD_CYCLICTOOL, IDF_CYCLICGRID, robertson, 4,
                         "Cyclic Liquefaction analysis results - Robertson (2009)");
}
