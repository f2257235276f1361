/*
 * Reacts to a ground-condition button by reading the group into LIQUEANALYSISOPTION, marking its
 * button again and setting that condition's rows. It then refills the shown fields from the stored
 * settings.
 */
#include "liquefaction/clickliqueanalysisoption.h"
#include "data/variables.h"
#include "liquefaction/groundconditionbutton.h"
#include "liquefaction/setliquefactionrows.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

void CLICKLIQUEANALYSISOPTION() {
    WDialogSelect(IDD_CYCLICTOOL);
    WDialogGetRadioButton(IDF_LIQFLATGROUND, LIQUEANALYSISOPTION);
    if (const int button = GROUNDCONDITIONBUTTON(LIQUEANALYSISOPTION))
        WDialogPutRadioButton(button);
    SETLIQUEFACTIONROWS(LIQUEANALYSISOPTION, false);
    if (LIQUEANALYSISOPTION == 2) {
        WDialogPutDouble(IDF_LIQFILLHEIGHT, FILLHEIGHT);
        WDialogPutDouble(IDF_LIQFILLGAMMA, FILLGAMMA);
    }
    // Only the cut depth is refilled under excavation, because with OPENING false the fill unit
    // weight row stays hidden.
    if (LIQUEANALYSISOPTION == 3) WDialogPutDouble(IDF_LIQCUTDEPTH, LIQUECUTDEPTH);
}
