/*
 * Lists the twelve flow results columns, each with a heading, a working-set array, a format and a
 * width, and passes them to the shared table routine.
 */
#include "liquefaction/displaystaticliquefactioncptdata.h"
#include "data/variables.h"
#include "plots/showresultstable.h"
#include "resources/resourceids.h"

namespace {

constexpr const char *F133 = "(F13.3)";

// Ic alone shows one decimal. The last five columns have width 60 where the others have 40.
const ResultsColumn columns[12] = {
    {"Depth (m)", &CPTDEPTH, F133, 40},
    {"qc (MPa)", &CPTQCIN, F133, 40},
    {"fs (kPa)", &CPTFSIN, F133, 40},
    {"u (kPa)", &CPTFUIN, F133, 40},
    {"Kc", &CPTKC, F133, 40},
    {"Ic", &CPTIC, "(F13.1)", 40},
    {"Qtncs", &CPTQTNCS, F133, 40},
    {"Peak Su/Sigv", &CPTPEAKSURATIO, F133, 60},
    {"Sigv (kPa)", &CPTSV0, F133, 60},
    {"Sig'v (kPa)", &CPTSVE0, F133, 60},
    {"Lique Su/Sig'v", &CPTLIQUEFSURATIO, F133, 60},
    {"Lique Su (kPa)", &CPTLIQUEFSU, F133, 60},
};

} // namespace

void DISPLAYSTATICLIQUEFACTIONCPTDATA() {
    SHOWRESULTSTABLE(IDD_FLOWRESULTS, IDD_FLOWTOOL, IDF_FLOWGRID, columns, 4);
}
