#include "plots/repaintplotcptdatatab1.h"
#include "plots/drawmainplotpage.h"

void REPAINTPLOTCPTDATATAB1() {
    DRAWMAINPLOTPAGE(MainPlotRange::InForce);
}
