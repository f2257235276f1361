/*
 * Recalculates and replots the first data tab for the selected record; a selection outside
 * 1..CPTFILENUM does nothing.
 */
#include "engine/closecptoptiondialog.h"
#include "app/variables.h"
#include "engine/calculatedisplaycptdata.h"
#include "engine/selectedrecord.h"
#include "plots/plotcptdatatab1.h"

void CLOSECPTOPTIONDIALOG() {
    int k = SELECTEDRECORD();
    if (k < 1 || k > CPTFILENUM) return;
    CALCULATEDISPLAYCPTDATA(k);
    PLOTCPTDATATAB1();
}
