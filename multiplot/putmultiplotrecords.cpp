/*
 * Fills the multiple-record dialog from the record store. Each record k gets grid row k, with its
 * panel name, its number as row label and a tick from CPTPLOTSELECT, and also combo item k from
 * MULTIPLOTKEYNAME. Grid row and combo item therefore always name the same record.
 */
#include "multiplot/putmultiplotrecords.h"
#include "data/variables.h"
#include "multiplot/multiplotkeyname.h"
#include "plots/panelrecordname.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/graphics.h"
#include "ui/grid.h"

#include <string>
#include <vector>

void PUTMULTIPLOTRECORDS(int chosen) {
    WDialogSelect(IDD_MULTIPLOT);
    // The row count is set first so that rows 1..CPTFILENUM exist before their cells are written.
    WGridRows(IDF_MULTIGRID, CPTFILENUM);
    WGridColourLines(IDF_MULTIGRID, GraphicsRGB(246, 246, 246));
    WGridLabelColumn(IDF_MULTIGRID, 0, "No");
    std::vector<std::string> names;
    for (int k = 1; k <= CPTFILENUM; ++k) {
        WGridPutCellString(IDF_MULTIGRID, 1, k, PANELRECORDNAME(k));
        WGridLabelRow(IDF_MULTIGRID, k, std::to_string(k));
        WGridPutCellCheckBox(IDF_MULTIGRID, 2, k, CPTPLOTSELECT(k));
        names.push_back(MULTIPLOTKEYNAME(k));
    }
    WDialogPutMenu(IDF_MULTIRECORD, names, chosen);
    const int white = GraphicsRGB(255, 255, 255);
    WGridColourColumn(IDF_MULTIGRID, 1, -1, white);
    WGridColourColumn(IDF_MULTIGRID, 2, -1, white);
}
