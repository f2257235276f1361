/*
 * Commits the pile layout dialog to panel FIGID. The range fields are read against
 * PILELAYOUTRANGELIMITS, starting from the panel's current range. Only once they are accepted are
 * the parameter and range stored. A refusal shows its message, stores nothing and returns false.
 */
#include "pile/closepileplotselection.h"
#include "data/variables.h"
#include "plotdata/plotidfrompileitem.h"
#include "plots/getrangefields.h"
#include "plots/plotrangelimits.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/trace.h"

#include <string>

// A list without a selection keeps the panel's parameter.
bool CLOSEPILEPLOTSELECTION() {
    WDialogSelect(IDD_PILELAYOUT);
    int item = 0;
    WDialogGetOption(IDF_PILELAYOUTLIST, item);
    // These start as the panel's current range and are exactly what gets stored on success.
    double xmin = XDATAPILEMIN(FIGID), xmax = XDATAPILEMAX(FIGID);
    const std::string refusal = GETRANGEFIELDS(PILELAYOUTRANGELIMITS, xmin, xmax);
    if (!refusal.empty()) {
        WMessageBox(MessageOk, IconExclamation, 1, refusal, "TERVOX");
        return false;
    }
    const int id = PLOTIDFROMPILEITEM(item);
    DebugTraceInteger("PlotID = ", id);
    DebugTraceInteger("FigID = ", FIGID);
    DebugTraceInteger("Num = ", item);
    // The range is stored below even when the id is 0.
    if (id != 0) PILEPLOTTYPE(FIGID) = id;
    XDATAPILEMIN(FIGID) = xmin;
    XDATAPILEMAX(FIGID) = xmax;
    return true;
}
