/*
 * Fills the layout dialog's min and max fields with the data range of the selected panel's series.
 */
#include "plots/resetminmax.h"
#include "plotdata/layoutindexfromplotid.h"
#include "plots/mainplotpage.h"
#include "plots/putrangefield.h"
#include "plots/seriesrange.h"
#include "plots/showlayoutparameter.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

void RESETMINMAX() {
    WDialogSelect(IDD_PLOTLAYOUT);
    // The panel last clicked on the main page gives the plot id. PUTRANGEFIELD writes both
    // extremes so that they read back exactly.
    const int id = MAINPLOTPAGE.plotIds(MAINPLOTPAGE.selected);
    SHOWLAYOUTPARAMETER(LAYOUTINDEXFROMPLOTID(id));
    double low = 0.0, high = 0.0;
    SERIESRANGE(id, low, high);
    PUTRANGEFIELD(IDF_LAYOUTMIN, low);
    PUTRANGEFIELD(IDF_LAYOUTMAX, high);
}
