/*
 * Rebuilds the multiple-record grid and combo after the store changes. It saves the unapplied
 * ticks and the combo choice, lets PUTMULTIPLOTRECORDS overwrite the rows from CPTPLOTSELECT, puts
 * the saved ticks back and then refreshes the style controls.
 */
#include "multiplot/refillmultiplotrecords.h"
#include "data/variables.h"
#include "multiplot/putmultiplotrecords.h"
#include "multiplot/showmultiplotrecordstyle.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/grid.h"

#include <algorithm>
#include <vector>

void REFILLMULTIPLOTRECORDS() {
    if (CPTFILENUM < 1 || !WDialogVisible(IDD_MULTIPLOT)) return;
    WDialogSelect(IDD_MULTIPLOT);
    // Ticks not yet applied are the user's too: they stay with their rows.
    std::vector<int> ticks(size_t(std::min(WGridRowCount(IDF_MULTIGRID), CPTFILENUM)));
    for (size_t k = 1; k <= ticks.size(); ++k)
        WGridGetCellCheckBox(IDF_MULTIGRID, 2, int(k), ticks[k - 1]);
    int chosen = 0;
    WDialogGetOption(IDF_MULTIRECORD, chosen);
    // The early return makes CPTFILENUM at least 1, so the clamp has a valid range. A choice of 0
    // becomes 1.
    PUTMULTIPLOTRECORDS(std::clamp(chosen, 1, CPTFILENUM));
    for (size_t k = 1; k <= ticks.size(); ++k)
        WGridPutCellCheckBox(IDF_MULTIGRID, 2, int(k), ticks[k - 1]);
    SHOWMULTIPLOTRECORDSTYLE();
}
