#include "pile/loadpileanalysis.h"
#include "data/variables.h"
#include "pile/loadpileinfo.h"
#include "pile/pilenamelists.h"
#include "plots/selectedrecord.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/window.h"

#include <iterator>
#include <string>
#include <vector>

void LOADPILEANALYSIS() {
    const int num = SELECTEDRECORD();
    if (num < 1 || num > CPTFILENUM) return;
    // The page is one dialog: a second command replaces the open window rather than leaving
    // it without its page.
    if (const int open = WindowOfDialog(IDD_PILETOOL)) WindowCloseChild(open);
    WindowOpenChild("Pile Capacity Analysis Tool - " + CPTFILENAME(num).str(), IDD_PILETOOL,
                    IDM_PILETOOL, IDTB_PILETOOL);
    WDialogSelect(IDD_PILETOOL);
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
