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

namespace {

const std::string TITLE = "Pile Capacity Analysis Tool - ";
// The page is one dialog: a second command replaces the open window rather than leaving
// it without its page.
int WINDOW = 0;

void CloseEarlierWindow() {
    if (WINDOW > 0 && WindowGetTitle(WINDOW).starts_with(TITLE)) WindowCloseChild(WINDOW);
    WINDOW = 0;
}

} // namespace

void LOADPILEANALYSIS() {
    const int num = SELECTEDRECORD();
    if (num < 1 || num > CPTFILENUM) return;
    CloseEarlierWindow();
    WINDOW =
        WindowOpenChild(TITLE + CPTFILENAME(num).str(), IDD_PILETOOL, IDM_PILETOOL, IDTB_PILETOOL);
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
