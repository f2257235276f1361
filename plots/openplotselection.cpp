#include "plots/openplotselection.h"
#include "data/variables.h"
#include "plotdata/layoutindexfromplotid.h"
#include "plots/showlayoutparameter.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/trace.h"

void OPENPLOTSELECTION() {
    WDialogSelect(IDD_PLOTLAYOUT);
    const int id = PLOTTYPE(FIGID);
    DebugTraceInteger("FigID = ", FIGID);
    DebugTraceInteger("PlotID = ", id);
    SHOWLAYOUTPARAMETER(LAYOUTINDEXFROMPLOTID(id));
    WDialogPutDouble(IDF_LAYOUTMIN, XDATAMIN(FIGID));
    WDialogPutDouble(IDF_LAYOUTMAX, XDATAMAX(FIGID));
}
