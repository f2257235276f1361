#include "singleplot/updateloadcptsingleplot.h"
#include "data/variables.h"
#include "plots/plotrangelimits.h"
#include "resources/resourceids.h"
#include "singleplot/drawsingleplot.h"
#include "singleplot/singleplotseries.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/numbers.h"

#include <string>
#include <vector>

namespace {

// A range field left as it was shown keeps the value in force, which its four decimals may
// round away (the permeability range starts at 1e-10). Returns whether it was typed, or
// sets the refusal.
bool GetRangeField(const FieldLimits &limits, double &value, std::string &refusal) {
    std::string shown, unchanged = IDoubleToString(value, "(F13.4)");
    WDialogGetString(limits.field, shown);
    unchanged.erase(0, unchanged.find_first_not_of(' '));
    if (shown == unchanged) return false;
    refusal = WDialogReadDouble(limits, value);
    return true;
}

// The range fields into low and high; a new range must be in order, while the range in
// force may stay as it is.
std::string GetRange(double &low, double &high) {
    std::string refusal;
    bool typed = GetRangeField(SINGLERANGELIMITS[0], low, refusal);
    if (!refusal.empty()) return refusal;
    typed = GetRangeField(SINGLERANGELIMITS[1], high, refusal) || typed;
    if (!refusal.empty() || !typed) return refusal;
    return RangeRefusal(SINGLERANGELIMITS[0], low, SINGLERANGELIMITS[1], high);
}

} // namespace

void UPDATELOADCPTSINGLEPLOT(int CODE) {
    WDialogSelect(IDD_SINGLEPLOT);
    double low = SINGLEPLOTXMIN, high = SINGLEPLOTXMAX;
    const std::string refusal = GetRange(low, high);
    if (!refusal.empty()) {
        WMessageBox(MessageOk, IconExclamation, 1, refusal, "TERVOX");
        return;
    }
    SINGLEPLOTXMIN = low;
    SINGLEPLOTXMAX = high;
    WDialogGetInteger(IDF_SINGLETHICKNESS, SINGLEPLOTLINETHK);
    std::vector<float> X1DATA, YDATA;
    SINGLEPLOTSERIES(CODE, false, X1DATA, YDATA);
    SINGLEPLOTBLANKED = 0;
    DRAWSINGLEPLOT(X1DATA, YDATA, CODE);
    WDialogPutDouble(IDF_SINGLEMIN, SINGLEPLOTXMIN);
    WDialogPutDouble(IDF_SINGLEMAX, SINGLEPLOTXMAX);
    WDialogPutInteger(IDF_SINGLETHICKNESS, SINGLEPLOTLINETHK);
}
