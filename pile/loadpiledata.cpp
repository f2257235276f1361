#include "pile/loadpiledata.h"
#include "data/variables.h"
#include "plots/selectedrecord.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/graphics.h"
#include "ui/grid.h"
#include "ui/numbers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char *F102 = "(F10.2)";
constexpr const char *F134 = "(F13.4)";

struct Column {
    const char *heading[3]; // by design approach
    double (*value)(int i);
    const char *format;
};

// Working load design shows all 15 columns, the limit-state designs the first 13.
const Column columns[15] = {
    {{"Depth (m)", "Depth (m)", "Depth (m)"}, [](int i) { return CPTDEPTH(i); }, F102},
    {{"Level (m)", "Level (m)", "Level (m)"},
     [](int i) { return SURFACELEVEL - CPTDEPTH(i); },
     F102},
    {{"qc (MPa)", "qc (MPa)", "qc (MPa)"}, [](int i) { return CPTQC(i); }, F102},
    {{"qca (MPa)", "qca (MPa)", "qca (MPa)"}, [](int i) { return CPTQCA(i); }, F102},
    {{"Ic", "Ic", "Ic"}, [](int i) { return CPTIC(i); }, F102},
    {{"Alpha", "Alpha", "Alpha"}, [](int i) { return CPTPILEALPHA(i); }, F102},
    {{"Kc", "Kc", "Kc"}, [](int i) { return CPTPILEKC(i); }, F102},
    {{"fs (kPa)", "fs (kPa)", "fs (kPa)"}, [](int i) { return CPTPILEFS(i); }, F102},
    {{"fb (kPa)", "fb (kPa)", "fb (kPa)"}, [](int i) { return CPTPILEFB(i); }, F102},
    {{"Qs (MN)", "Qs (MN)", "Rsn (MN)"}, [](int i) { return CPTPILEFSULS(i); }, F134},
    {{"Qb (MN)", "Qb (MN)", "Rbn (MN)"}, [](int i) { return CPTPILEFBULS(i); }, F134},
    {{"Quls (MN)", "Rd,ug (MN)", "Rn (MN)"}, [](int i) { return CPTPILEULS(i); }, F134},
    {{"Qa1 (MN)", "Rd,g (MN)", "Rr (MN)"},
     [](int i) { return DESIGNAPPROACH == 1 ? CPTPILEPARTIAL(i) : CPTPILEFACTORED(i); },
     F134},
    {{"Qa2 (MN)", nullptr, nullptr}, [](int i) { return CPTPILEOVERALL(i); }, F134},
    {{"Qa (MN)", nullptr, nullptr}, [](int i) { return CPTPILEQA(i); }, F134},
};

std::string Trimmed(const std::string &text) {
    const size_t from = text.find_first_not_of(' ');
    return from == std::string::npos ? std::string() : text.substr(from);
}

// An approach outside 1 to 3 (read from a project file) lays out no column.
int ColumnCount() {
    if (DESIGNAPPROACH == 1) return 15;
    if (DESIGNAPPROACH == 2 || DESIGNAPPROACH == 3) return 13;
    return 0;
}

} // namespace

void LOADPILEDATA() {
    const int record = SELECTEDRECORD();
    const std::string name =
        record >= 1 && record <= CPTFILENUM ? Trimmed(CPTFILENAME(record).str()) : std::string();
    WDialogLoad(IDD_PILERESULTS);
    WDialogSelect(IDD_PILERESULTS);
    WDialogTitle("Pile Capacity Analysis Results - " + name);
    const int rows = std::clamp(CPTLINE, 0, MAXPOINTS);
    WGridRows(IDF_PILERESULTSGRID, rows);
    WGridColourLines(IDF_PILERESULTSGRID, GraphicsRGB(192, 192, 192));
    const int count = ColumnCount();
    if (count > 0) {
        WGridColumns(IDF_PILERESULTSGRID, count, std::vector<int>(size_t(count), GridDouble),
                     std::vector<int>(size_t(count), 50));
        WGridLabelColumn(IDF_PILERESULTSGRID, 0, "No");
        for (int c = 1; c <= count; ++c)
            WGridLabelColumn(IDF_PILERESULTSGRID, c, columns[c - 1].heading[DESIGNAPPROACH - 1]);
    }
    for (int i = 1; i <= rows; ++i) {
        WGridLabelRow(IDF_PILERESULTSGRID, i, IntegerToString(i, "(I4)"));
        for (int c = 1; c <= count; ++c)
            WGridPutCellDouble(IDF_PILERESULTSGRID, c, i, columns[c - 1].value(i),
                               columns[c - 1].format);
    }
    WDialogShow(-1, -1, 0, ShowSemiModeless);
}
