/*
 * Applies the range and thickness fields: it checks them, stores them in the globals, draws the
 * unblanked series and writes the stored values back into the fields.
 */
#include "singleplot/updateloadcptsingleplot.h"
#include "data/variables.h"
#include "plotdata/plotidfromsingleplotcode.h"
#include "plots/getrangefields.h"
#include "plots/plotrangelimits.h"
#include "plots/putrangefield.h"
#include "resources/resourceids.h"
#include "singleplot/drawsingleplot.h"
#include "singleplot/singleplotseries.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"

#include <string>
#include <vector>

void UPDATELOADCPTSINGLEPLOT(int CODE) {
    WDialogSelect(IDD_SINGLEPLOT);
    double low = SINGLEPLOTXMIN, high = SINGLEPLOTXMAX;
    const std::string refusal = GETRANGEFIELDS(SINGLERANGELIMITS, low, high);
    // A refusal returns before any global is written, so the plot keeps its old range and
    // thickness.
    if (!refusal.empty()) {
        WMessageBox(MessageOk, IconExclamation, 1, refusal, "TERVOX");
        return;
    }
    SINGLEPLOTXMIN = low;
    SINGLEPLOTXMAX = high;
    WDialogGetInteger(IDF_SINGLETHICKNESS, SINGLEPLOTLINETHK);
    std::vector<float> X1DATA, YDATA;
    const int PLOTID = PLOTIDFROMSINGLEPLOTCODE(CODE);
    SINGLEPLOTSERIES(PLOTID, false, X1DATA, YDATA);
    // Clearing the flag makes later repaints draw unblanked, and it makes a record change keep
    // this applied range instead of computing an automatic one.
    SINGLEPLOTBLANKED = 0;
    DRAWSINGLEPLOT(X1DATA, YDATA, PLOTID);
    PUTRANGEFIELD(IDF_SINGLEMIN, SINGLEPLOTXMIN);
    PUTRANGEFIELD(IDF_SINGLEMAX, SINGLEPLOTXMAX);
    WDialogPutInteger(IDF_SINGLETHICKNESS, SINGLEPLOTLINETHK);
}
