/*
 * Unlike the cyclic version, reads nothing from the dialog before drawing the flow page.
 */
#include "liquefaction/plotcptstaticliquefactionresults.h"
#include "liquefaction/staticliquefactionpage.h"
#include "plots/drawprofilepage.h"

void PLOTCPTSTATICLIQUEFACTIONRESULTS() {
    DRAWPROFILEPAGE(STATICLIQUEFACTIONPAGE, ProfileRange::InForce);
}
