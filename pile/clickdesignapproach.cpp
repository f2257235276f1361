/*
 * Applies a newly chosen design approach. Approach 1 resets the shaft, base and total factors to
 * 1.5, 3.0 and 2.0. Any other approach resets both phi factors to 0.5. The options dialog is then
 * refilled.
 */
#include "pile/clickdesignapproach.h"
#include "data/variables.h"
#include "pile/showpileoptions.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

void CLICKDESIGNAPPROACH() {
    WDialogSelect(IDD_PILEOPTION);
    int approach = 0;
    WDialogGetOption(IDF_DESIGNAPPROACH, approach);
    // With no selection (0), the approach and factors stay as they were.
    if (approach < 1) return;
    DESIGNAPPROACH = approach;
    if (DESIGNAPPROACH == 1) {
        FACTORSHAFT = 1.5;
        FACTORBASE = 3.0;
        FACTORTOTAL = 2.0;
    } else {
        PHISHAFT = 0.5;
        PHIBASE = 0.5;
    }
    SHOWPILEOPTIONS(false);
}
