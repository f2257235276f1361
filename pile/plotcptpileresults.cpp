#include "pile/plotcptpileresults.h"
#include "pile/pileplotpage.h"
#include "pile/piletooltitle.h"
#include "plots/drawprofilepage.h"
#include "plots/nametoolwindow.h"
#include "resources/resourceids.h"

void PLOTCPTPILERESULTS() {
    NAMETOOLWINDOW(IDD_PILETOOL, PILETOOLTITLE);
    DRAWPROFILEPAGE(PILEPLOTPAGE, ProfileRange::InForce);
}
