#include "plots/updateplotcptdatatab1.h"
#include "plots/drawmainplotpage.h"

void UPDATEPLOTCPTDATATAB1() {
    DRAWMAINPLOTPAGE(MainPlotRange::Snapped);
}
