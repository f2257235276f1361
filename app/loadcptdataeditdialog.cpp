/*
 * Fills the point editor grid with the selected record's points, one row per point, and shows it
 * semi-modeless; CPTLINE keeps the row count.
 */
#include "app/loadcptdataeditdialog.h"
#include "data/variables.h"
#include "plots/panelrecordname.h"
#include "plots/selectedrecord.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/grid.h"

#include <string>

namespace {
// Grid line colour, packed as three bytes of 246 each.
constexpr int GRIDLINES = 246 + 256 * 246 + 65536 * 246;
const char *const CELL = "(F13.3)";

} // namespace

void LOADCPTDATAEDITDIALOG() {
    int k = SELECTEDRECORD();
    // An index outside 1 to CPTFILENUM opens nothing.
    if (k < 1 || k > CPTFILENUM) return;
    int p = CPTLINEALL(k);
    CPTLINE = p;
    WDialogLoad(IDD_CPTEDIT);
    WDialogSelect(IDD_CPTEDIT);
    WGridRows(IDF_EDITGRID, p);
    WGridColourLines(IDF_EDITGRID, GRIDLINES);
    WDialogPutString(IDF_EDITNAME, PANELRECORDNAME(k));
    // Column 1 numbers the row, and columns 2 to 5 hold the point's four values in F13.3.
    for (int j = 1; j <= p; ++j) {
        WGridPutCellInteger(IDF_EDITGRID, 1, j, j);
        WGridPutCellDouble(IDF_EDITGRID, 2, j, CPTDEPTHALL(j, k), CELL);
        WGridPutCellDouble(IDF_EDITGRID, 3, j, CPTQCALL(j, k), CELL);
        WGridPutCellDouble(IDF_EDITGRID, 4, j, CPTFSALL(j, k), CELL);
        WGridPutCellDouble(IDF_EDITGRID, 5, j, CPTFUALL(j, k), CELL);
    }
    WDialogShow(-1, -1, 0, ShowSemiModeless);
}
