#include "pile/showpilelayout.h"
#include "data/variables.h"
#include "pile/calculatemaxminxpiledata.h"
#include "plotdata/pileitemfromplotid.h"
#include "plots/putrangefield.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

#include <string>
#include <vector>

// A plot id the list of the approach does not offer (id 53 under the limit-state designs)
// leaves the list without a selection, and the caption names it from the change list.
void SHOWPILELAYOUT(PileCaptions LIST) {
    WDialogSelect(IDD_PILELAYOUT);
    const int item = PILEITEMFROMPLOTID(PILEPLOTTYPE(FIGID));
    const std::vector<std::string> items = PILELAYOUTCAPTIONS(LIST, DESIGNAPPROACH);
    if (!items.empty())
        WDialogPutMenu(IDF_PILELAYOUTLIST, items, item <= int(items.size()) ? item : 0);
    const std::vector<std::string> names = item >= 1 && item <= int(items.size())
                                               ? items
                                               : PILELAYOUTCAPTIONS(PileCaptions::Change, 1);
    if (item >= 1 && item <= int(names.size())) WDialogTitle(names[size_t(item - 1)]);
    CALCULATEMAXMINXPILEDATA(PILEPLOTTYPE);
    PUTRANGEFIELD(IDF_PILELAYOUTMIN, XDATAPILEMIN(FIGID));
    PUTRANGEFIELD(IDF_PILELAYOUTMAX, XDATAPILEMAX(FIGID));
}
