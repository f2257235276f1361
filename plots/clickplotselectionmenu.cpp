#include "plots/clickplotselectionmenu.h"
#include "plotdata/plotidfromlayoutindex.h"
#include "plots/layoutcaptions.h"
#include "plots/seriesrange.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

void CLICKPLOTSELECTIONMENU() {
    WDialogSelect(IDD_PLOTLAYOUT);
    int m = 0;
    WDialogGetOption(IDF_LAYOUTLIST, m);
    const int id = PLOTIDFROMLAYOUTINDEX(m);
    if (id == 0) return;
    WDialogTitle(LAYOUTCAPTIONS()[size_t(m - 1)]);
    double low = 0.0, high = 0.0;
    SERIESRANGE(id, low, high);
    if (id == 19) low = 1e-10;
    if (id == 14) high = 8.0;
    if (id == 11) {
        low = 1.0;
        high = 4.0;
    }
    WDialogPutDouble(IDF_LAYOUTMIN, low);
    WDialogPutDouble(IDF_LAYOUTMAX, high);
}
