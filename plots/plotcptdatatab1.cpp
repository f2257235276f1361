/*
 * Redraws the main plot page with ranges recomputed from the data.
 */
#include "plots/plotcptdatatab1.h"
#include "plots/drawprofilepage.h"
#include "plots/mainplotpage.h"

void PLOTCPTDATATAB1() {
    DRAWPROFILEPAGE(MAINPLOTPAGE, ProfileRange::Automatic);
}
