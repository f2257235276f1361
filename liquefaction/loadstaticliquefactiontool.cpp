/*
 * Opens the flow tool window, passing 0 where the cyclic tool passes its toolbar, then sets the x
 * ranges before drawing with the ranges in force.
 */
#include "liquefaction/loadstaticliquefactiontool.h"
#include "data/variables.h"
#include "liquefaction/calculatemaxminxstaticliquefactiondata.h"
#include "liquefaction/liquefactiontooltitles.h"
#include "liquefaction/plotcptstaticliquefactionresults.h"
#include "plots/opentoolwindow.h"
#include "resources/resourceids.h"

void LOADSTATICLIQUEFACTIONTOOL() {
    if (!OPENTOOLWINDOW(FLOWTOOLTITLE, IDD_FLOWTOOL, IDM_FLOWTOOL, 0)) return;
    CALCULATEMAXMINXSTATICLIQUEFACTIONDATA(STATICLIQUEFACTIONPLOTTYPE);
    PLOTCPTSTATICLIQUEFACTIONRESULTS();
}
