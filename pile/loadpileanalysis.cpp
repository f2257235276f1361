/*
 * Opens the pile tool window and, only when that succeeds, puts the stored pile category and kc
 * group into their menus before LOADPILEINFO shows the section and calculates.
 */
#include "pile/loadpileanalysis.h"
#include "data/variables.h"
#include "engine/pilenamelists.h"
#include "pile/loadpileinfo.h"
#include "pile/piletooltitle.h"
#include "plots/opentoolwindow.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

#include <iterator>
#include <string>
#include <vector>

void LOADPILEANALYSIS() {
    // A false return leaves the menus and results as they are.
    if (!OPENTOOLWINDOW(PILETOOLTITLE, IDD_PILETOOL, IDM_PILETOOL, IDTB_PILETOOL)) return;
    // Each menu gets its whole name list, with the stored value as the selection.
    WDialogPutMenu(
        IDF_PILECATEGORY,
        std::vector<std::string>(std::begin(PILECATEGORYNAMES), std::end(PILECATEGORYNAMES)),
        PILECATEGORY);
    WDialogPutMenu(
        IDF_PILEKCGROUP,
        std::vector<std::string>(std::begin(PILEKCGROUPNAMES), std::end(PILEKCGROUPNAMES)),
        PILEKCGROUP);
    LOADPILEINFO();
}
