#include "plots/displaygeneralcptdata.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/graphics.h"
#include "ui/grid.h"
#include "ui/numbers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Kept as strings, so that a cell does not build its format anew.
const std::string F133 = "(F13.3)", ES122 = "(ES12.2)";

struct Column {
    const char *heading;
    const RealPoints *real; // nullptr: an integer column or the level
    const IntPoints *integer;
    const std::string *format;
    int width;
    bool input; // a measured column, shaded
};

const Column columns[35] = {
    {"Depth (m)", &CPTDEPTH, nullptr, &F133, 40, true},
    {"Level (m)", nullptr, nullptr, &F133, 40, true},
    {"qc (MPa)", &CPTQCIN, nullptr, &F133, 40, true},
    {"fs (kPa)", &CPTFSIN, nullptr, &F133, 40, true},
    {"u (kPa)", &CPTFUIN, nullptr, &F133, 40, true},
    {"qt (MPa)", &CPTQT, nullptr, &F133, 40, false},
    {"Rf (%)", &CPTRF, nullptr, &F133, 40, false},
    {"Sv (kPa)", &CPTSV, nullptr, &F133, 40, false},
    {"U0 (kPa)", &CPTWU0, nullptr, &F133, 40, false},
    {"Sv' (kPa)", &CPTSVE, nullptr, &F133, 40, false},
    {"Qt1", &CPTQQT, nullptr, &F133, 40, false},
    {"Fr (%)", &CPTFR, nullptr, &F133, 40, false},
    {"Ic", &CPTIC, nullptr, &F133, 40, false},
    {"Qtn", &CPTQTN, nullptr, &F133, 40, false},
    {"n", &CPTNN, nullptr, &F133, 40, false},
    {"SBTn", nullptr, &CPTSBTN, nullptr, 40, false},
    {"Vs (m/s)", &CPTVS, nullptr, &F133, 40, false},
    {"SPT-N60", nullptr, &CPTN60, nullptr, 40, false},
    {"Gamma (kN/m^3)", &CPTGAMMA, nullptr, &F133, 70, false},
    {"G0 (MPa)", &CPTG0, nullptr, &F133, 40, false},
    {"K (m/s)", &CPTKS, nullptr, &ES122, 40, false},
    {"Phi' (deg)", &CPTPHI, nullptr, &F133, 40, false},
    {"OCR", &CPTOCR, nullptr, &F133, 40, false},
    {"K0", &CPTK0, nullptr, &F133, 40, false},
    {"Dr(%)", &CPTDR, nullptr, &F133, 40, false},
    {"Su (kPa)", &CPTSU, nullptr, &F133, 40, false},
    {"St", &CPTST, nullptr, &F133, 40, false},
    {"Fc (%)", &CPTFC, nullptr, &F133, 40, false},
    {"Es (MPa)", &CPTES, nullptr, &F133, 40, false},
    {"M (MPa)", &CPTMS, nullptr, &F133, 40, false},
    {"Ks (MN/m^3)", &CPTKSSPRING, nullptr, &F133, 60, false},
    {"Bq", &CPTBQ, nullptr, &F133, 40, false},
    {"Pc' (kPa)", &CPTPC, nullptr, &F133, 40, false},
    {"c' (kPa)", &CPTCOHESION, nullptr, &F133, 40, false},
    {"Cv (m^2/yr)", &CPTCV, nullptr, &F133, 60, false},
};

void PutColumn(int c, int rows) {
    const Column &col = columns[c - 1];
    if (col.integer) {
        for (int i = 1; i <= rows; ++i)
            WGridPutCellInteger(IDF_GENERALGRID, c, i, (*col.integer)(i));
        return;
    }
    if (col.real) {
        WGridPutColumnDouble(IDF_GENERALGRID, c, col.real->data(), rows, *col.format);
        return;
    }
    RealPoints level;
    for (int i = 1; i <= rows; ++i)
        level(i) = SURFACELEVEL - CPTDEPTH(i);
    WGridPutColumnDouble(IDF_GENERALGRID, c, level.data(), rows, *col.format);
}

} // namespace

void DISPLAYGENERALCPTDATA() {
    const int rows = std::clamp(CPTLINE, 0, MAXPOINTS);
    WDialogSelect(IDD_GENERALRESULTS);
    WGridRows(IDF_GENERALGRID, rows);
    WGridColourLines(IDF_GENERALGRID, GraphicsRGB(246, 246, 246));
    std::vector<int> kinds, widths;
    for (const Column &col : columns) {
        kinds.push_back(col.integer ? GridInteger : GridDouble);
        widths.push_back(col.width);
    }
    WGridColumns(IDF_GENERALGRID, 35, kinds, widths);
    for (int i = 1; i <= rows; ++i)
        WGridLabelRow(IDF_GENERALGRID, i, IntegerToString(i, "(I4)"));
    for (int c = 1; c <= 35; ++c)
        PutColumn(c, rows);
    const int shaded = GraphicsRGB(219, 219, 255), white = GraphicsRGB(255, 255, 255);
    for (int c = 1; c <= 35; ++c) {
        WGridLabelColumn(IDF_GENERALGRID, c, columns[c - 1].heading);
        WGridColourColumn(IDF_GENERALGRID, c, -1, columns[c - 1].input ? shaded : white);
    }
}
