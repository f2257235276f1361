/*
 * Reruns the engine and redraws the flow panels with the settings as they stand, reading nothing
 * from any page.
 */
#include "liquefaction/updatestaticliquefactiontool.h"
#include "data/variables.h"
#include "engine/calculatecptdata.h"
#include "liquefaction/calculatemaxminxstaticliquefactiondata.h"
#include "liquefaction/plotcptstaticliquefactionresults.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

void UPDATESTATICLIQUEFACTIONTOOL() {
    WDialogSelect(IDD_FLOWTOOL);
    CALCULATECPTDATA();
    // The ranges are computed after the rerun, so they cover its fresh results.
    CALCULATEMAXMINXSTATICLIQUEFACTIONDATA(STATICLIQUEFACTIONPLOTTYPE);
    PLOTCPTSTATICLIQUEFACTIONRESULTS();
}
