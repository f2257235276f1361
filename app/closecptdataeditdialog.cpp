#include "app/closecptdataeditdialog.h"
#include "app/calculatedisplaycptdata.h"
#include "app/putrecordlist.h"
#include "data/variables.h"
#include "plots/plotcptdatatab1.h"
#include "plots/selectedrecord.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/grid.h"

#include <string>

namespace {
// The grid returns an untouched cell at full precision; a cell left without a number keeps
// the point's previous value.
void TakeCell(int column, int row, double &stored) {
    double value = MissingValue;
    WGridGetCellDouble(IDF_EDITGRID, column, row, value);
    if (value != MissingValue) stored = value;
}
} // namespace

void CLOSECPTDATAEDITDIALOG() {
    int k = SELECTEDRECORD();
    if (k < 1 || k > CPTFILENUM) return;
    int p = CPTLINEALL(k);
    CPTLINE = p;
    WDialogSelect(IDD_CPTEDIT);
    std::string name;
    WDialogGetString(IDF_EDITNAME, name);
    CPTFILENAME(k).set(name);
    for (int j = 1; j <= p; ++j) {
        TakeCell(3, j, CPTQCALL(j, k));
        TakeCell(4, j, CPTFSALL(j, k));
        TakeCell(5, j, CPTFUALL(j, k));
    }
    PUTRECORDLIST(k);
    CALCULATEDISPLAYCPTDATA(k);
    PLOTCPTDATATAB1();
}
