#include "plots/closeplotselection.h"
#include "plotdata/plotidfromlayoutindex.h"
#include "plots/getrangefield.h"
#include "plots/mainplotpage.h"
#include "plots/plotrangelimits.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"

#include <string>

namespace {

// A range that is not a pair of numbers, or a new range not in order, is refused; the range
// in force may stay as it is even when its ends meet. Fields left as they were shown keep
// their exact values.
std::string ReadRange(double &low, double &high) {
    const double oldLow = low, oldHigh = high;
    std::string refusal = GETRANGEFIELD(LAYOUTRANGELIMITS[0], low);
    if (refusal.empty()) refusal = GETRANGEFIELD(LAYOUTRANGELIMITS[1], high);
    if (refusal.empty() && (low != oldLow || high != oldHigh))
        refusal = RangeRefusal(LAYOUTRANGELIMITS[0], low, LAYOUTRANGELIMITS[1], high);
    return refusal;
}

} // namespace

bool CLOSEPLOTSELECTION() {
    const ProfilePage &page = MAINPLOTPAGE;
    const int column = page.selected;
    WDialogSelect(IDD_PLOTLAYOUT);
    int m = 0;
    WDialogGetOption(IDF_LAYOUTLIST, m);
    double low = page.ranges.xmin(column), high = page.ranges.xmax(column);
    const std::string refusal = ReadRange(low, high);
    if (!refusal.empty()) {
        WMessageBox(MessageOk, IconExclamation, 1, refusal, "TERVOX");
        return false;
    }
    // Only a parameter of the list is stored: no choice would leave the column without one.
    const int id = PLOTIDFROMLAYOUTINDEX(m);
    if (id == 0) return true;
    page.plotIds(column) = id;
    page.ranges.xmin(column) = low;
    page.ranges.xmax(column) = high;
    return true;
}
