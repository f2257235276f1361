/*
 * Reads the layout dialog's range fields against the layout limits. If they pass, it writes the
 * chosen parameter and range into the main plot page's selected column.
 */
#include "plots/closeplotselection.h"
#include "plotdata/plotidfromlayoutindex.h"
#include "plots/getrangefields.h"
#include "plots/mainplotpage.h"
#include "plots/plotrangelimits.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"

#include <string>

bool CLOSEPLOTSELECTION() {
    const ProfilePage &page = MAINPLOTPAGE;
    const int column = page.selected;
    WDialogSelect(IDD_PLOTLAYOUT);
    int m = 0;
    WDialogGetOption(IDF_LAYOUTLIST, m);
    // Starts from the column's stored range, which GETRANGEFIELDS reads the fields into.
    double low = page.ranges.xmin(column), high = page.ranges.xmax(column);
    const std::string refusal = GETRANGEFIELDS(LAYOUTRANGELIMITS, low, high);
    // A non-empty text is the refusal message. In that case nothing is stored and false is
    // returned.
    if (!refusal.empty()) {
        WMessageBox(MessageOk, IconExclamation, 1, refusal, "TERVOX");
        return false;
    }
    // Only a parameter of the list is stored: no choice would leave the column without one.
    const int id = PLOTIDFROMLAYOUTINDEX(m);
    // With no valid list choice, the range that was read is dropped too, yet the close still
    // succeeds.
    if (id == 0) return true;
    page.plotIds(column) = id;
    page.ranges.xmin(column) = low;
    page.ranges.xmax(column) = high;
    return true;
}
