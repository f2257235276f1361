/*
 * Selects the segment dialog and rewrites grid rows 1 to NCUSTOM from the stored segments.
 */
#include "plots/applyuserdatacomparison.h"
#include "data/variables.h"
#include "plots/putuserdatarow.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

void APPLYUSERDATACOMPARISON() {
    WDialogSelect(IDD_CUSTOMDATA);
    for (int i = 1; i <= NCUSTOM; ++i)
        PUTUSERDATAROW(i);
}
