#include "plots/closeplotselection.h"
#include "plotdata/plotidfromlayoutindex.h"
#include "plots/getrangefield.h"
#include "plots/mainplotpage.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

void CLOSEPLOTSELECTION() {
    const ProfilePage &page = MAINPLOTPAGE;
    WDialogSelect(IDD_PLOTLAYOUT);
    int m = 0;
    double low = 0.0, high = 0.0;
    WDialogGetOption(IDF_LAYOUTLIST, m);
    GETRANGEFIELD(IDF_LAYOUTMIN, low);
    GETRANGEFIELD(IDF_LAYOUTMAX, high);
    // Only a parameter of the list is stored: no choice would leave the column without one.
    const int id = PLOTIDFROMLAYOUTINDEX(m);
    if (id == 0) return;
    const int column = page.selected;
    page.plotIds(column) = id;
    page.ranges.xmin(column) = low;
    page.ranges.xmax(column) = high;
}
