#include "plots/updateloadcptsingleplot.h"
#include "data/variables.h"
#include "plots/drawsingleplot.h"
#include "plots/singleplotseries.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/numbers.h"

#include <string>
#include <vector>

namespace {

// A range field left as it was shown keeps the value in force, which its four decimals may
// round away (the permeability range starts at 1e-10).
void GetRangeField(int field, double &value) {
    std::string shown, unchanged = IDoubleToString(value, "(F13.4)");
    WDialogGetString(field, shown);
    unchanged.erase(0, unchanged.find_first_not_of(' '));
    if (shown == unchanged) return;
    WDialogGetDouble(field, value);
}

} // namespace

void UPDATELOADCPTSINGLEPLOT(int CODE) {
    WDialogSelect(IDD_SINGLEPLOT);
    GetRangeField(IDF_SINGLEMIN, SINGLEPLOTXMIN);
    GetRangeField(IDF_SINGLEMAX, SINGLEPLOTXMAX);
    WDialogGetInteger(IDF_SINGLETHICKNESS, SINGLEPLOTLINETHK);
    std::vector<float> X1DATA, YDATA;
    SINGLEPLOTSERIES(CODE, false, X1DATA, YDATA);
    SINGLEPLOTBLANKED = 0;
    DRAWSINGLEPLOT(X1DATA, YDATA, CODE);
    WDialogPutDouble(IDF_SINGLEMIN, SINGLEPLOTXMIN);
    WDialogPutDouble(IDF_SINGLEMAX, SINGLEPLOTXMAX);
    WDialogPutInteger(IDF_SINGLETHICKNESS, SINGLEPLOTLINETHK);
}
