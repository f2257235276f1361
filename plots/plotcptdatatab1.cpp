#include "plots/plotcptdatatab1.h"
#include "plots/drawmainplotpage.h"

void PLOTCPTDATATAB1() {
    DRAWMAINPLOTPAGE(MainPlotRange::Automatic);
}
