/*
 * Stores the method list's choice before drawing, so the annotation, the table and later redraws
 * use the method now shown.
 */
#include "liquefaction/plotcptliquefactionresults.h"
#include "data/variables.h"
#include "liquefaction/liquefactionpage.h"
#include "plots/drawprofilepage.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

void PLOTCPTLIQUEFACTIONRESULTS() {
    WDialogSelect(IDD_CYCLICTOOL);
    WDialogGetOption(IDF_LIQMETHOD, LIQUEANALYSISMETHOD);
    DRAWPROFILEPAGE(LIQUEFACTIONPAGE, ProfileRange::InForce);
}
