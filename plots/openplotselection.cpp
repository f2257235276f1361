/*
 * Fills the layout dialog for the main plot's selected column. It traces the column and plot id,
 * marks the id's list entry, and writes the column's range ends through PUTRANGEFIELD, so
 * GETRANGEFIELD can recover them exactly.
 */
#include "plots/openplotselection.h"
#include "plotdata/layoutindexfromplotid.h"
#include "plots/mainplotpage.h"
#include "plots/putrangefield.h"
#include "plots/showlayoutparameter.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/trace.h"

void OPENPLOTSELECTION() {
    const ProfilePage &page = MAINPLOTPAGE;
    WDialogSelect(IDD_PLOTLAYOUT);
    const int column = page.selected;
    const int id = page.plotIds(column);
    DebugTraceInteger("FigID = ", column);
    DebugTraceInteger("PlotID = ", id);
    SHOWLAYOUTPARAMETER(LAYOUTINDEXFROMPLOTID(id));
    PUTRANGEFIELD(IDF_LAYOUTMIN, page.ranges.xmin(column));
    PUTRANGEFIELD(IDF_LAYOUTMAX, page.ranges.xmax(column));
}
