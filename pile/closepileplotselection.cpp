#include "pile/closepileplotselection.h"
#include "data/variables.h"
#include "plotdata/plotidfrompileitem.h"
#include "plots/getrangefield.h"
#include "plots/plotrangelimits.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/trace.h"

#include <string>

namespace {

// A range that is not a pair of numbers, or a new range not in order, is refused; the range
// in force may stay as it is even when its ends meet. Fields left as they were shown keep
// their exact values.
std::string ReadRange(double &low, double &high) {
    const double oldLow = low, oldHigh = high;
    std::string refusal = GETRANGEFIELD(PILELAYOUTRANGELIMITS[0], low);
    if (refusal.empty()) refusal = GETRANGEFIELD(PILELAYOUTRANGELIMITS[1], high);
    if (refusal.empty() && (low != oldLow || high != oldHigh))
        refusal = RangeRefusal(PILELAYOUTRANGELIMITS[0], low, PILELAYOUTRANGELIMITS[1], high);
    return refusal;
}

} // namespace

// A list without a selection keeps the panel's parameter.
bool CLOSEPILEPLOTSELECTION() {
    WDialogSelect(IDD_PILELAYOUT);
    int item = 0;
    WDialogGetOption(IDF_PILELAYOUTLIST, item);
    double xmin = XDATAPILEMIN(FIGID), xmax = XDATAPILEMAX(FIGID);
    const std::string refusal = ReadRange(xmin, xmax);
    if (!refusal.empty()) {
        WMessageBox(MessageOk, IconExclamation, 1, refusal, "TERVOX");
        return false;
    }
    const int id = PLOTIDFROMPILEITEM(item);
    DebugTraceInteger("PlotID = ", id);
    DebugTraceInteger("FigID = ", FIGID);
    DebugTraceInteger("Num = ", item);
    if (id != 0) PILEPLOTTYPE(FIGID) = id;
    XDATAPILEMIN(FIGID) = xmin;
    XDATAPILEMAX(FIGID) = xmax;
    return true;
}
