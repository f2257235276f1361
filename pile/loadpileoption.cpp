/*
 * Opens the pile options dialog, loading it under the pile tool only when not already visible,
 * sets the design approach menu from DESIGNAPPROACH and fills the other fields through
 * SHOWPILEOPTIONS.
 */
#include "pile/loadpileoption.h"
#include "data/variables.h"
#include "pile/showpileoptions.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

#include <string>
#include <vector>

void LOADPILEOPTION() {
    // Items follow DESIGNAPPROACH values 1, 2 and 3 in order.
    const std::vector<std::string> approaches = {
        "Working load design", "Limit state design - AS 2159-2009", "Limit state design - AASHTO"};
    if (!WDialogVisible(IDD_PILEOPTION)) WDialogLoad(IDD_PILEOPTION, IDD_PILETOOL);
    WDialogSelect(IDD_PILEOPTION);
    WDialogPutMenu(IDF_DESIGNAPPROACH, approaches, DESIGNAPPROACH);
    SHOWPILEOPTIONS(true);
    WDialogShow(-1, -1, 0, ShowSemiModeless);
}
