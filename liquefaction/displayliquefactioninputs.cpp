/*
 * Puts the project's liquefaction settings into the cyclic tool's fields, marks the
 * ground-condition button and shows that condition's rows as on opening.
 */
#include "liquefaction/displayliquefactioninputs.h"
#include "data/variables.h"
#include "liquefaction/groundconditionbutton.h"
#include "liquefaction/setliquefactionrows.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

void DISPLAYLIQUEFACTIONINPUTS() {
    WDialogSelect(IDD_CYCLICTOOL);
    WDialogPutDouble(IDF_LIQMAGNITUDE, MAGNITUDE);
    WDialogPutDouble(IDF_LIQAMAX, AMAX);
    WDialogPutDouble(IDF_LIQDEFAULTIC, DEFAULTIC);
    // With an option outside 1 to 3, no button is marked and the rows are left as they are.
    if (const int button = GROUNDCONDITIONBUTTON(LIQUEANALYSISOPTION)) {
        WDialogPutRadioButton(button);
        SETLIQUEFACTIONROWS(LIQUEANALYSISOPTION, true);
    }
    if (LIQUEANALYSISOPTION == 2) {
        WDialogPutDouble(IDF_LIQFILLHEIGHT, FILLHEIGHT);
        WDialogPutDouble(IDF_LIQFILLGAMMA, FILLGAMMA);
    }
    // The fill unit weight is filled under excavation too, because opening shows its row there.
    if (LIQUEANALYSISOPTION == 3) {
        WDialogPutDouble(IDF_LIQFILLGAMMA, FILLGAMMA);
        WDialogPutDouble(IDF_LIQCUTDEPTH, LIQUECUTDEPTH);
    }
}
