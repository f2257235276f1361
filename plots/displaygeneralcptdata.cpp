/*
 * Copies a fixed table of 35 grid columns and points the level column at levels computed from the
 * current depths. It then hands the list to FILLRESULTSGRID. Each entry gives a header, the real
 * series it reads, a Fortran-style edit format and a width. Two entries have no real series or
 * format and carry a fifth member instead.
 */
#include "plots/displaygeneralcptdata.h"
#include "data/variables.h"
#include "plots/depthtolevel.h"
#include "plots/fillresultsgrid.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// Fortran edit descriptors: a fixed field 13 wide with 3 decimals, and a scientific field 12 wide
// with 2 decimals.
constexpr const char *F133 = "(F13.3)", *ES122 = "(ES12.2)";

// Index of the level column, the only entry whose source is filled in at run time.
constexpr int LEVELCOLUMN = 1;

// Entry order is the grid's column order. The table stays constant, and the level entry's null
// source is replaced only in the per-call copy.
constexpr ResultsColumn columns[35] = {
    {"Depth (m)", &CPTDEPTH, F133, 40},
    {"Level (m)", nullptr, F133, 40}, // the levels of the fill in hand
    {"qc (MPa)", &CPTQCIN, F133, 40},
    {"fs (kPa)", &CPTFSIN, F133, 40},
    {"u (kPa)", &CPTFUIN, F133, 40},
    {"qt (MPa)", &CPTQT, F133, 40},
    {"Rf (%)", &CPTRF, F133, 40},
    {"Sv (kPa)", &CPTSV, F133, 40},
    {"U0 (kPa)", &CPTWU0, F133, 40},
    {"Sv' (kPa)", &CPTSVE, F133, 40},
    {"Qt1", &CPTQQT, F133, 40},
    {"Fr (%)", &CPTFR, F133, 40},
    {"Ic", &CPTIC, F133, 40},
    {"Qtn", &CPTQTN, F133, 40},
    {"n", &CPTNN, F133, 40},
    {"SBTn", nullptr, nullptr, 40, &CPTSBTN},
    {"Vs (m/s)", &CPTVS, F133, 40},
    {"SPT-N60", nullptr, nullptr, 40, &CPTN60},
    {"Gamma (kN/m^3)", &CPTGAMMA, F133, 70},
    {"G0 (MPa)", &CPTG0, F133, 40},
    {"K (m/s)", &CPTKS, ES122, 40},
    {"Phi' (deg)", &CPTPHI, F133, 40},
    {"OCR", &CPTOCR, F133, 40},
    {"K0", &CPTK0, F133, 40},
    {"Dr(%)", &CPTDR, F133, 40},
    {"Su (kPa)", &CPTSU, F133, 40},
    {"St", &CPTST, F133, 40},
    {"Fc (%)", &CPTFC, F133, 40},
    {"Es (MPa)", &CPTES, F133, 40},
    {"M (MPa)", &CPTMS, F133, 40},
    {"Ks (MN/m^3)", &CPTKSSPRING, F133, 60},
    {"Bq", &CPTBQ, F133, 40},
    {"Pc' (kPa)", &CPTPC, F133, 40},
    {"c' (kPa)", &CPTCOHESION, F133, 40},
    {"Cv (m^2/yr)", &CPTCV, F133, 60},
};

} // namespace

void DISPLAYGENERALCPTDATA() {
    // Holds the row count to 0..MAXPOINTS, so a negative point count gives no rows.
    const int rows = std::clamp(CPTLINE, 0, MAXPOINTS);
    // A local level series filled for points 1..rows only. It outlives the FILLRESULTSGRID call
    // that reads it through a pointer.
    RealPoints level;
    for (int i = 1; i <= rows; ++i)
        level(i) = DEPTHTOLEVEL(CPTDEPTH(i));
    // A working copy, because the constant table cannot hold a pointer to the local levels.
    std::array<ResultsColumn, std::size(columns)> filled;
    std::copy(std::begin(columns), std::end(columns), filled.begin());
    filled[LEVELCOLUMN].source = &level;
    WDialogSelect(IDD_GENERALRESULTS);
    FILLRESULTSGRID(IDF_GENERALGRID, filled, 5);
}
