#include "pile/updatepilerecord.h"
#include "data/variables.h"
#include "pile/calculatepileresults.h"
#include "pile/calculatepscurve.h"
#include "pile/displaypscurve.h"
#include "pile/loadpiledata.h"
#include "pile/pilestate.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/window.h"

namespace {

// A curve of the record before must not stay under the pile tool of this one. Only a curve the
// user asks for lowers the pile length to a record's last depth: a look at a shallower record
// leaves the length the user set.
void SettlementCurve() {
    if (!WDialogVisible(IDD_PSCURVE)) return;
    const double length = PILELENGTH;
    PsCurve curve;
    const bool drawn = CALCULATEPSCURVE(curve).empty();
    PILELENGTH = length;
    if (drawn) {
        DISPLAYPSCURVE(curve);
        return;
    }
    WDialogSelect(IDD_PSCURVE);
    WDialogHide();
}

} // namespace

void UPDATEPILERECORD() {
    // Drawing the page titles the window with the record.
    if (!WindowOfDialog(IDD_PILETOOL)) return;
    PilePage page;
    if (!READPILEPAGE(page).empty()) page = PILERUNPAGE;
    CALCULATEPILERESULTS(page);
    if (WDialogVisible(IDD_PILERESULTS)) LOADPILEDATA();
    SettlementCurve();
}
