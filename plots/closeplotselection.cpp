#include "plots/closeplotselection.h"
#include "data/variables.h"
#include "plotdata/plotidfromlayoutindex.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

void CLOSEPLOTSELECTION() {
    WDialogSelect(IDD_PLOTLAYOUT);
    int m = 0;
    double low = 0.0, high = 0.0;
    WDialogGetOption(IDF_LAYOUTLIST, m);
    WDialogGetDouble(IDF_LAYOUTMIN, low);
    WDialogGetDouble(IDF_LAYOUTMAX, high);
    // Only a parameter of the list is stored: no choice would leave the column without one.
    const int id = PLOTIDFROMLAYOUTINDEX(m);
    if (id == 0) return;
    PLOTTYPE(FIGID) = id;
    XDATAMIN(FIGID) = low;
    XDATAMAX(FIGID) = high;
}
