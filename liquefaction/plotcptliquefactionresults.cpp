#include "liquefaction/plotcptliquefactionresults.h"
#include "data/variables.h"
#include "liquefaction/liquefactionpage.h"
#include "liquefaction/liquefactiontooltitles.h"
#include "plots/drawprofilepage.h"
#include "plots/nametoolwindow.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

void PLOTCPTLIQUEFACTIONRESULTS() {
    WDialogSelect(IDD_CYCLICTOOL);
    WDialogGetOption(IDF_LIQMETHOD, LIQUEANALYSISMETHOD);
    NAMETOOLWINDOW(IDD_CYCLICTOOL, CYCLICTOOLTITLE);
    DRAWPROFILEPAGE(LIQUEFACTIONPAGE, ProfileRange::InForce);
}
