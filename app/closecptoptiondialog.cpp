#include "app/closecptoptiondialog.h"
#include "data/variables.h"
#include "app/calculatedisplaycptdata.h"
#include "plots/selectedrecord.h"
#include "plots/plotcptdatatab1.h"

void CLOSECPTOPTIONDIALOG() {
    int k = SELECTEDRECORD();
    if (k < 1 || k > CPTFILENUM) return;
    CALCULATEDISPLAYCPTDATA(k);
    PLOTCPTDATATAB1();
}
