/*
 * Selects the custom data dialog first, so that each of rows 1 to NCUSTOM of the comparison
 * segments is put into that dialog.
 */
#include "singleplot/applyuserdatacomparison.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "singleplot/putuserdatarow.h"
#include "ui/dialog.h"

void APPLYUSERDATACOMPARISON() {
    WDialogSelect(IDD_CUSTOMDATA);
    for (int i = 1; i <= NCUSTOM; ++i)
        PUTUSERDATAROW(i);
}
