/*
 * Opens the cyclic tool, then fills the method list, the input fields and the x ranges, and only
 * after that draws.
 */
#include "liquefaction/loadliquefactiontool.h"
#include "data/variables.h"
#include "liquefaction/calculatemaxminxliquefactiondata.h"
#include "liquefaction/displayliquefactioninputs.h"
#include "liquefaction/liquefactiontooltitles.h"
#include "liquefaction/plotcptliquefactionresults.h"
#include "plots/opentoolwindow.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

void LOADLIQUEFACTIONTOOL() {
    if (!OPENTOOLWINDOW(CYCLICTOOLTITLE, IDD_CYCLICTOOL, IDM_CYCLICTOOL, IDTB_CYCLICTOOL)) return;
    // The page is built afresh, so its list starts at the first method.
    WDialogPutMenu(IDF_LIQMETHOD, {"Boulanger and Idriss (2014)", "Robertson (2009)"}, 1);
    DISPLAYLIQUEFACTIONINPUTS();
    CALCULATEMAXMINXLIQUEFACTIONDATA(LIQUEFACTIONPLOTTYPE);
    // The draw reads the method list, so opening stores method 1 in LIQUEANALYSISMETHOD.
    PLOTCPTLIQUEFACTIONRESULTS();
}
