#include "liquefaction/plotcptliquefactionresults.h"
#include "liquefaction/liquefactionpage.h"
#include "plots/drawprofilepage.h"

void PLOTCPTLIQUEFACTIONRESULTS() {
    DRAWPROFILEPAGE(LIQUEFACTIONPAGE, ProfileRange::InForce);
}
