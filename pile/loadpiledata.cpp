/*
 * Builds the pile results table. It reuses the results dialog when shown or loads it under the
 * pile tool, titles it with the selected record's name, and sizes the grid to the working set's
 * points. It then lays out the design approach's leading entries of the columns table, and writes
 * each point's value with that column's format. Values are read from the per-point result arrays,
 * indexed from 1.
 */
#include "pile/loadpiledata.h"
#include "data/variables.h"
#include "pile/pileaxistitle.h"
#include "plots/depthtolevel.h"
#include "plots/panelrecordname.h"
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

// One table column: where its heading comes from, how to read its value at point i (from 1), and
// the Fortran-style format it is written with.
struct Column {
    int plotId;          // whose axis title heads the column; 0: the heading below
    const char *heading; // under every design approach
    double (*value)(int i);
    const char *format;
};

// Working load design shows all 15 columns, the limit-state designs the first 13.
const Column columns[15] = {
    {0, "Depth (m)", [](int i) { return CPTDEPTH(i); }, F102},
    {0, "Level (m)", [](int i) { return DEPTHTOLEVEL(CPTDEPTH(i)); }, F102},
    {1, nullptr, [](int i) { return CPTQC(i); }, F102},
    {44, nullptr, [](int i) { return CPTQCA(i); }, F102},
    {11, nullptr, [](int i) { return CPTIC(i); }, F102},
    {45, nullptr, [](int i) { return CPTPILEALPHA(i); }, F102},
    {46, nullptr, [](int i) { return CPTPILEKCA(i); }, F102},
    {47, nullptr, [](int i) { return CPTPILEFS(i); }, F102},
    {48, nullptr, [](int i) { return CPTPILEFB(i); }, F102},
    {49, nullptr, [](int i) { return CPTPILEFSULS(i); }, F134},
    {50, nullptr, [](int i) { return CPTPILEFBULS(i); }, F134},
    {51, nullptr, [](int i) { return CPTPILEULS(i); }, F134},
    {52, nullptr,
     [](int i) { return DESIGNAPPROACH == 1 ? CPTPILEPARTIAL(i) : CPTPILEFACTORED(i); }, F134},
    {53, nullptr, [](int i) { return CPTPILEOVERALL(i); }, F134},
    {0, "Qa (MN)", [](int i) { return CPTPILEQA(i); }, F134},
};

// A column with plotId 44, for example, is headed PILEAXISTITLE(44); plotId 0 takes the fixed
// heading.
std::string Heading(const Column &c) {
    return c.plotId ? PILEAXISTITLE(c.plotId) : c.heading;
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
    // A record number above CPTFILENUM gives an empty name, so the title ends at the dash.
    const std::string name = record <= CPTFILENUM ? PANELRECORDNAME(record) : std::string();
    // A table already shown is refilled where it stands.
    const bool shown = WDialogVisible(IDD_PILERESULTS);
    if (!shown) WDialogLoad(IDD_PILERESULTS, IDD_PILETOOL);
    WDialogSelect(IDD_PILERESULTS);
    WDialogTitle("Pile Capacity Analysis Results - " + name);
    // Keeps the row count between 0 and MAXPOINTS, so a negative CPTLINE gives no row and a large
    // one cannot read past the arrays.
    const int rows = std::clamp(CPTLINE, 0, MAXPOINTS);
    WGridRows(IDF_PILERESULTSGRID, rows);
    WGridColourLines(IDF_PILERESULTSGRID, GraphicsRGB(192, 192, 192));
    const int count = ColumnCount();
    // With no column, the grid's column layout is left as it was and only row labels are written
    // below.
    if (count > 0) {
        WGridColumns(IDF_PILERESULTSGRID, count, std::vector<int>(size_t(count), GridDouble),
                     std::vector<int>(size_t(count), 50));
        // Column 0 holds the row numbers, so data column c shows columns[c - 1].
        WGridLabelColumn(IDF_PILERESULTSGRID, 0, "No");
        for (int c = 1; c <= count; ++c)
            WGridLabelColumn(IDF_PILERESULTSGRID, c, Heading(columns[c - 1]));
    }
    for (int i = 1; i <= rows; ++i) {
        // Row i is point i, labelled with its number in I4.
        WGridLabelRow(IDF_PILERESULTSGRID, i, IntegerToString(i, "(I4)"));
        for (int c = 1; c <= count; ++c)
            WGridPutCellDouble(IDF_PILERESULTSGRID, c, i, columns[c - 1].value(i),
                               columns[c - 1].format);
    }
    // Only a newly loaded table is shown, semi-modeless; a visible one keeps its place.
    if (!shown) WDialogShow(-1, -1, 0, ShowSemiModeless);
}
