/*
 * Draws the pile result page through the shared profile drawer, keeping the current ranges.
 */
#include "pile/plotcptpileresults.h"
#include "pile/pileplotpage.h"
#include "plots/drawprofilepage.h"

void PLOTCPTPILERESULTS() {
    DRAWPROFILEPAGE(PILEPLOTPAGE, ProfileRange::InForce);
}
