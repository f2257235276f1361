/*
 * Computes the load-settlement curve and opens its dialog only when CALCULATEPSCURVE returns an
 * empty text; any other text is shown in a warning box and nothing opens.
 */
#include "pile/loadpscurvedialog.h"
#include "pile/calculatepscurve.h"
#include "pile/displaypscurve.h"
#include "pile/pilestate.h"
#include "pile/showpscurvetable.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"

#include <string>

void LOADPSCURVEDIALOG() {
    PsCurve curve;
    const std::string refusal = CALCULATEPSCURVE(curve);
    if (!refusal.empty()) {
        WMessageBox(MessageOk, IconExclamation, 1, refusal, "TERVOX");
        return;
    }
    WDialogLoad(IDD_PSCURVE, IDD_PILETOOL);
    WDialogSelect(IDD_PSCURVE);
    // Cleared before SHOWPSCURVETABLE, so every opening starts without the table; the toggle
    // button flips it between 0 and 1.
    PSCURVETABLESHOWN = 0;
    SHOWPSCURVETABLE();
    DISPLAYPSCURVE(curve);
    WDialogShow(-1, -1, 0, ShowSemiModeless);
}
