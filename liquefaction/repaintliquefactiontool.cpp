#include "liquefaction/repaintliquefactiontool.h"
#include "data/variables.h"
#include "liquefaction/calculatemaxminxliquefactiondata.h"
#include "liquefaction/liquefactionpage.h"
#include "liquefaction/liquefactiontooltitles.h"
#include "plots/drawprofilepage.h"
#include "plots/nametoolwindow.h"
#include "resources/resourceids.h"

// Reading the page here would put stale fields over settings a project has just loaded.
void REPAINTLIQUEFACTIONTOOL() {
    CALCULATEMAXMINXLIQUEFACTIONDATA(LIQUEFACTIONPLOTTYPE);
    NAMETOOLWINDOW(IDD_CYCLICTOOL, CYCLICTOOLTITLE);
    DRAWPROFILEPAGE(LIQUEFACTIONPAGE, ProfileRange::InForce);
}
