/*
 * Redraws the main plot page with the stored column ranges left unchanged.
 */
#include "plots/repaintplotcptdatatab1.h"
#include "plots/drawprofilepage.h"
#include "plots/mainplotpage.h"

void REPAINTPLOTCPTDATATAB1() {
    DRAWPROFILEPAGE(MAINPLOTPAGE, ProfileRange::InForce);
}
