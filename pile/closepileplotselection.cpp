#include "pile/closepileplotselection.h"
#include "data/variables.h"
#include "plotdata/plotidfrompileitem.h"
#include "plots/getrangefield.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/trace.h"

// A list without a selection keeps the panel's parameter; the range is stored unchecked.
void CLOSEPILEPLOTSELECTION() {
    WDialogSelect(IDD_PILELAYOUT);
    int item = 0;
    WDialogGetOption(IDF_PILELAYOUTLIST, item);
    double xmin = 0.0, xmax = 0.0;
    GETRANGEFIELD(IDF_PILELAYOUTMIN, xmin);
    GETRANGEFIELD(IDF_PILELAYOUTMAX, xmax);
    const int id = PLOTIDFROMPILEITEM(item);
    DebugTraceInteger("PlotID = ", id);
    DebugTraceInteger("FigID = ", FIGID);
    DebugTraceInteger("Num = ", item);
    if (id != 0) PILEPLOTTYPE(FIGID) = id;
    XDATAPILEMIN(FIGID) = xmin;
    XDATAPILEMAX(FIGID) = xmax;
}
