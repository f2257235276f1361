/*
 * Reads the multiple-record dialog back into the store: the line type for the combo's record, then
 * every grid check box into CPTPLOTSELECT.
 */
#include "multiplot/readmultiplotselection.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/grid.h"

std::vector<int> READMULTIPLOTSELECTION() {
    WDialogSelect(IDD_MULTIPLOT);
    int n = 0, item = 0;
    WDialogGetOption(IDF_MULTIRECORD, n);
    WDialogGetOption(IDF_MULTILINETYPE, item);
    // List item 1 stores type 0 and any other item stores 2. A combo choice outside 1..CPTFILENUM
    // stores no line type.
    if (n >= 1 && n <= CPTFILENUM) CPTLINETYPE(n) = item == 1 ? 0 : 2;
    std::vector<int> ticked;
    for (int k = 1; k <= CPTFILENUM; ++k) {
        int state = 0;
        WGridGetCellCheckBox(IDF_MULTIGRID, 2, k, state);
        CPTPLOTSELECT(k) = state;
        if (state == 1) ticked.push_back(k);
    }
    return ticked;
}
