#include "liquefaction/repaintliquefactiontool.h"
#include "data/variables.h"
#include "liquefaction/calculatemaxminxliquefactiondata.h"
#include "liquefaction/liquefactionpage.h"
#include "plots/drawprofilepage.h"

// Reading the page here would put stale fields over settings a project has just loaded.
void REPAINTLIQUEFACTIONTOOL() {
    CALCULATEMAXMINXLIQUEFACTIONDATA(LIQUEFACTIONPLOTTYPE);
    DRAWPROFILEPAGE(LIQUEFACTIONPAGE, ProfileRange::InForce);
}
