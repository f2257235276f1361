#include "multiplot/putmultiplotrange.h"
#include "multiplot/multiplotshownrange.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

void PUTMULTIPLOTRANGE(float MINX, float MAXX) {
    WDialogSelect(IDD_MULTIPLOT);
    WDialogPutDouble(IDF_MULTIMIN, MINX);
    WDialogPutDouble(IDF_MULTIMAX, MAXX);
    MultiPlotShownRange &r = MULTIPLOTSHOWNRANGE;
    r.minx = MINX;
    r.maxx = MAXX;
    WDialogGetString(IDF_MULTIMIN, r.mintext);
    WDialogGetString(IDF_MULTIMAX, r.maxtext);
}
