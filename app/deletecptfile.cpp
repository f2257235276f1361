/*
 * Removes the selected record by shifting each later record down one place, copying all MAXPOINTS
 * rows, the count, the name and the settings, then zeroing the freed last slot. Once the count
 * drops, the list, the control states, the current record, the settings panel and the plot are
 * refreshed in that order for the new current index.
 */
#include "app/deletecptfile.h"
#include "app/calculatedisplaycptdata.h"
#include "app/loadcptoptiondialog.h"
#include "app/putrecordlist.h"
#include "app/setrecordcontrolstates.h"
#include "data/copyrecordsettings.h"
#include "data/variables.h"
#include "plots/plotcptdatatab1.h"
#include "plots/selectedrecord.h"

namespace {

// Points, name and settings of record from move to place to; the multiple-plot styles stay
// with the list positions.
void MoveRecord(int from, int to) {
    for (int i = 1; i <= MAXPOINTS; ++i) {
        CPTDEPTHALL(i, to) = CPTDEPTHALL(i, from);
        CPTQCALL(i, to) = CPTQCALL(i, from);
        CPTFSALL(i, to) = CPTFSALL(i, from);
        CPTFUALL(i, to) = CPTFUALL(i, from);
    }
    CPTLINEALL(to) = CPTLINEALL(from);
    CPTFILENAME(to) = CPTFILENAME(from);
    COPYRECORDSETTINGS(from, to);
}

void ClearRecord(int k) {
    for (int i = 1; i <= MAXPOINTS; ++i) {
        CPTDEPTHALL(i, k) = 0.0;
        CPTQCALL(i, k) = 0.0;
        CPTFSALL(i, k) = 0.0;
        CPTFUALL(i, k) = 0.0;
    }
    CPTLINEALL(k) = 0;
    CPTFILENAME(k).clear();
}

} // namespace

void DELETECPTFILE() {
    int r = SELECTEDRECORD();
    int n = CPTFILENUM;
    // The project never drops below one record.
    if (n < 2 || r < 1 || r > n) return;
    for (int k = r; k < n; ++k)
        MoveRecord(k + 1, k);
    // The record that slid into place r stays current; deleting the last record, say r = n = 3,
    // makes the new last record, 2, current.
    int current = r < n ? r : n - 1;
    ClearRecord(n);
    CPTFILENUM = n - 1;
    PUTRECORDLIST(current);
    SETRECORDCONTROLSTATES();
    CALCULATEDISPLAYCPTDATA(current);
    LOADCPTOPTIONDIALOG();
    PLOTCPTDATATAB1();
}
