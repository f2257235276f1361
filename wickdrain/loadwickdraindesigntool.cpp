/*
 * Opens the tool window, sets its two menus and the maximum time to defaults, then runs once.
 */
#include "wickdrain/loadwickdraindesigntool.h"
#include "plots/opentoolwindow.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "wickdrain/runwickdraindesigntool.h"

void LOADWICKDRAINDESIGNTOOL() {
    OPENTOOLWINDOW("Wick Drain Design Tool", IDD_WICKDRAIN, 0, 0, false);
    WDialogPutMenu(IDF_WICKPATTERN, {"Square Pattern", "Triangular Pattern"}, 1);
    WDialogPutMenu(IDF_WICKDRAINAGE, {"One Way Drainage", "Two Way Drainage"}, 1);
    // Ten years lies within the accepted 1 to 99, so the first run passes the time check.
    WDialogPutInteger(IDF_WICKMAXTIME, 10);
    RUNWICKDRAINDESIGNTOOL(true);
}
