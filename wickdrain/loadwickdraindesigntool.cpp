#include "wickdrain/loadwickdraindesigntool.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/window.h"
#include "wickdrain/runwickdraindesigntool.h"

void LOADWICKDRAINDESIGNTOOL() {
    WindowOpenChild("Wick Drain Design Tool", IDD_WICKDRAIN, 0, 0);
    WDialogSelect(IDD_WICKDRAIN);
    WDialogPutMenu(IDF_WICKPATTERN, {"Square Pattern", "Triangular Pattern"}, 1);
    WDialogPutMenu(IDF_WICKDRAINAGE, {"One Way Drainage", "Two Way Drainage"}, 1);
    WDialogPutInteger(IDF_WICKMAXTIME, 10);
    RUNWICKDRAINDESIGNTOOL(true);
}
