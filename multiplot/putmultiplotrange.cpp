#include "multiplot/putmultiplotrange.h"
#include "multiplot/multiplotshownrange.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

#include <string>

void PUTMULTIPLOTRANGE(float MINX, float MAXX) {
    WDialogSelect(IDD_MULTIPLOT);
    WDialogPutDouble(IDF_MULTIMIN, MINX);
    WDialogPutDouble(IDF_MULTIMAX, MAXX);
    MultiPlotShownRange &r = MULTIPLOTSHOWNRANGE;
    r.minx = MINX;
    r.maxx = MAXX;
    std::string text;
    WDialogGetString(IDF_MULTIMIN, text);
    r.mintext.set(text);
    WDialogGetString(IDF_MULTIMAX, text);
    r.maxtext.set(text);
}
