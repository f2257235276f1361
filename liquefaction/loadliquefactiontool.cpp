#include "liquefaction/loadliquefactiontool.h"
#include "data/variables.h"
#include "liquefaction/calculatemaxminxliquefactiondata.h"
#include "liquefaction/groundconditionbutton.h"
#include "liquefaction/liquefactiontooltitles.h"
#include "liquefaction/plotcptliquefactionresults.h"
#include "liquefaction/setliquefactionrows.h"
#include "plots/opentoolwindow.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

void LOADLIQUEFACTIONTOOL() {
    if (!OPENTOOLWINDOW(CYCLICTOOLTITLE, IDD_CYCLICTOOL, IDM_CYCLICTOOL, IDTB_CYCLICTOOL)) return;
    // The page is built afresh, so its list starts at the first method.
    WDialogPutMenu(IDF_LIQMETHOD, {"Boulanger and Idriss (2014)", "Robertson (2009)"}, 1);
    WDialogPutDouble(IDF_LIQMAGNITUDE, MAGNITUDE);
    WDialogPutDouble(IDF_LIQAMAX, AMAX);
    WDialogPutDouble(IDF_LIQDEFAULTIC, DEFAULTIC);
    if (const int button = GROUNDCONDITIONBUTTON(LIQUEANALYSISOPTION)) {
        WDialogPutRadioButton(button);
        SETLIQUEFACTIONROWS(LIQUEANALYSISOPTION, true);
    }
    if (LIQUEANALYSISOPTION == 2) {
        WDialogPutDouble(IDF_LIQFILLHEIGHT, FILLHEIGHT);
        WDialogPutDouble(IDF_LIQFILLGAMMA, FILLGAMMA);
    }
    if (LIQUEANALYSISOPTION == 3) {
        WDialogPutDouble(IDF_LIQFILLGAMMA, FILLGAMMA);
        WDialogPutDouble(IDF_LIQCUTDEPTH, LIQUECUTDEPTH);
    }
    CALCULATEMAXMINXLIQUEFACTIONDATA(LIQUEFACTIONPLOTTYPE);
    PLOTCPTLIQUEFACTIONRESULTS();
}
