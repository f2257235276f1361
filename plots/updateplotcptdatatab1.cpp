/*
 * Redraws the main plot page with each stored range snapped to its tick set.
 */
#include "plots/updateplotcptdatatab1.h"
#include "plots/drawprofilepage.h"
#include "plots/mainplotpage.h"

void UPDATEPLOTCPTDATATAB1() {
    DRAWPROFILEPAGE(MAINPLOTPAGE, ProfileRange::Snapped);
}
