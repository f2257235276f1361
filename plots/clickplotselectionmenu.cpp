/*
 * Reacts to a new choice in the layout list by setting the dialog title to that choice's caption.
 * It also writes a proposed minimum and maximum into the range fields.
 */
#include "plots/clickplotselectionmenu.h"
#include "plotdata/plotcatalogue.h"
#include "plotdata/plotidfromlayoutindex.h"
#include "plots/layoutcaptions.h"
#include "plots/putrangefield.h"
#include "plots/seriesrange.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

void CLICKPLOTSELECTIONMENU() {
    WDialogSelect(IDD_PLOTLAYOUT);
    int m = 0;
    WDialogGetOption(IDF_LAYOUTLIST, m);
    const int id = PLOTIDFROMLAYOUTINDEX(m);
    // Any list item outside 1..48 leaves the dialog unchanged.
    if (id == 0) return;
    WDialogTitle(LAYOUTCAPTIONS()[size_t(m - 1)]);
    double low = 0.0, high = 0.0;
    SERIESRANGE(id, low, high);
    const PlotIdEntry &entry = *PLOTIDENTRY(id);
    // The catalogue's proposed end wins when it has one. Otherwise the end from SERIESRANGE is
    // used.
    PUTRANGEFIELD(IDF_LAYOUTMIN, entry.proposedMin.value_or(low));
    PUTRANGEFIELD(IDF_LAYOUTMAX, entry.proposedMax.value_or(high));
}
