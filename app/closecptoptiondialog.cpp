/*
 * Does nothing for an out-of-range selection; otherwise reloads the selected record and redraws
 * the main plot.
 */
#include "app/closecptoptiondialog.h"
#include "app/calculatedisplaycptdata.h"
#include "data/variables.h"
#include "plots/plotcptdatatab1.h"
#include "plots/selectedrecord.h"

void CLOSECPTOPTIONDIALOG() {
    int k = SELECTEDRECORD();
    if (k < 1 || k > CPTFILENUM) return;
    CALCULATEDISPLAYCPTDATA(k);
    PLOTCPTDATATAB1();
}
