/*
 * Follows a change in the pile layout list. The item is mapped to a plot id and given to panel
 * FIGID, all five automatic ranges are recomputed, and the dialog shows FIGID's range and the
 * item's caption as its title.
 */
#include "pile/clickpileplotselectionmenu.h"
#include "data/variables.h"
#include "pile/calculatemaxminxpiledata.h"
#include "pile/pilelayoutcaptions.h"
#include "plotdata/plotidfrompileitem.h"
#include "plots/putrangefield.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

void CLICKPILEPLOTSELECTIONMENU() {
    WDialogSelect(IDD_PILELAYOUT);
    int item = 0;
    WDialogGetOption(IDF_PILELAYOUTLIST, item);
    const int id = PLOTIDFROMPILEITEM(item);
    // Id 0 leaves the title, panel and range fields untouched.
    if (id == 0) return;
    // Items are 1-based and the caption list is 0-based, so item 3 takes element 2.
    WDialogTitle(PILELAYOUTCAPTIONS(PileCaptions::Change, 1)[size_t(item - 1)]);
    PILEPLOTTYPE(FIGID) = id;
    CALCULATEMAXMINXPILEDATA(PILEPLOTTYPE);
    PUTRANGEFIELD(IDF_PILELAYOUTMIN, XDATAPILEMIN(FIGID));
    PUTRANGEFIELD(IDF_PILELAYOUTMAX, XDATAPILEMAX(FIGID));
}
