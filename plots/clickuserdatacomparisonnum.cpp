/*
 * Resizes the segment grid to the spin count. Surviving rows keep the texts they showed, and new
 * rows are filled from stored segments or from newly made ones.
 */
#include "plots/clickuserdatacomparisonnum.h"
#include "data/variables.h"
#include "plots/putuserdatarow.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/grid.h"

#include <algorithm>
#include <string>
#include <vector>

void CLICKUSERDATACOMPARISONNUM() {
    WDialogSelect(IDD_CUSTOMDATA);
    int N = 1;
    WDialogGetInteger(IDF_CUSTOMCOUNT, N);
    // Holds the count to 1..the size of CUSTOMTOP, so a count of 0 becomes 1.
    N = std::clamp(N, 1, CUSTOMTOP.size());
    // Resizing empties the grid; the rows that stay get back their texts, edits included.
    const int kept = std::min(N, WGridRowCount(IDF_CUSTOMGRID));
    // Holds three texts per kept row. Row i, column c sits at 3(i-1)+c-2, so row 2, column 3 is
    // element 4.
    std::vector<std::string> shown(static_cast<size_t>(3 * kept));
    for (int i = 1; i <= kept; ++i)
        for (int c = 2; c <= 4; ++c)
            WGridGetCellString(IDF_CUSTOMGRID, c, i,
                               shown[static_cast<size_t>(3 * (i - 1) + c - 2)]);
    WGridRows(IDF_CUSTOMGRID, N);
    for (int i = 1; i <= N; ++i) {
        WGridPutCellInteger(IDF_CUSTOMGRID, 1, i, i);
        if (i >= 2) WGridStateCell(IDF_CUSTOMGRID, 2, i, CellReadOnly);
        if (i <= kept) {
            for (int c = 2; c <= 4; ++c)
                WGridPutCellString(IDF_CUSTOMGRID, c, i,
                                   shown[static_cast<size_t>(3 * (i - 1) + c - 2)]);
            continue;
        }
        // A row beyond the old count gets a new 1 m segment with value 0, starting at the bottom
        // above. For example, after a bottom of 5.0 the new row gets top 5.0 and bottom 6.0.
        if (i > NCUSTOM) {
            CUSTOMTOP(i) = CUSTOMBOT(i - 1);
            CUSTOMBOT(i) = CUSTOMTOP(i) + 1.0;
            CUSTOMVAL(i) = 0.0;
        }
        PUTUSERDATAROW(i);
    }
    // The count is stored last, so the test above compared each row with the old count.
    NCUSTOM = N;
}
