/*
 * Shows the automatic x range in the Min and Max fields and remembers it.
 */
#include "multiplot/putmultiplotrange.h"
#include "multiplot/multiplotshownrange.h"
#include "plots/putrangefield.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

void PUTMULTIPLOTRANGE(float MINX, float MAXX) {
    WDialogSelect(IDD_MULTIPLOT);
    PUTRANGEFIELD(IDF_MULTIMIN, MINX);
    PUTRANGEFIELD(IDF_MULTIMAX, MAXX);
    // The range is stored so that GETMULTIPLOTRANGE reads untouched fields back at full float
    // precision rather than from their text.
    MULTIPLOTSHOWNRANGE.minx = MINX;
    MULTIPLOTSHOWNRANGE.maxx = MAXX;
}
