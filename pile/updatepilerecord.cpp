#include "pile/updatepilerecord.h"
#include "pile/calculatepileresults.h"
#include "pile/calculatepscurve.h"
#include "pile/displaypscurve.h"
#include "pile/loadpiledata.h"
#include "pile/pilestate.h"
#include "pile/piletooltitle.h"
#include "plots/retitletoolwindow.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

namespace {

// A curve of the record before must not stay under the pile tool of this one.
void SettlementCurve() {
    if (!WDialogVisible(IDD_PSCURVE)) return;
    PsCurve curve;
    if (CALCULATEPSCURVE(curve).empty()) {
        DISPLAYPSCURVE(curve);
        return;
    }
    WDialogSelect(IDD_PSCURVE);
    WDialogHide();
}

} // namespace

void UPDATEPILERECORD() {
    if (!RETITLETOOLWINDOW(PILETOOLTITLE, IDD_PILETOOL)) return;
    PilePage page;
    if (!READPILEPAGE(page).empty()) page = PILERUNPAGE;
    CALCULATEPILERESULTS(page);
    if (WDialogVisible(IDD_PILERESULTS)) LOADPILEDATA();
    SettlementCurve();
}
