/*
 * Loads the comparison dialog with NCUSTOM rows and the display check box, then shows it
 * semi-modeless.
 */
#include "plots/loaduserdatacomparison.h"
#include "data/variables.h"
#include "plots/putuserdatarow.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/grid.h"

void LOADUSERDATACOMPARISON() {
    WDialogLoad(IDD_CUSTOMDATA);
    WDialogSelect(IDD_CUSTOMDATA);
    WGridRows(IDF_CUSTOMGRID, NCUSTOM);
    // Grey 192 in each channel, packed as red + 256·green + 65536·blue.
    WGridColourLines(IDF_CUSTOMGRID, 192 + 256 * 192 + 65536 * 192);
    WDialogPutInteger(IDF_CUSTOMCOUNT, NCUSTOM);
    WDialogPutCheckBox(IDF_CUSTOMDISPLAY, CUSTOMDISPLAY);
    for (int i = 1; i <= NCUSTOM; ++i) {
        PUTUSERDATAROW(i);
        // Column 2 is editable only in the first row.
        if (i >= 2) WGridStateCell(IDF_CUSTOMGRID, 2, i, CellReadOnly);
    }
    WDialogShow(-1, -1, 0, ShowSemiModeless);
}
