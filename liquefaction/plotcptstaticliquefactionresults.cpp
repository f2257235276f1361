#include "liquefaction/plotcptstaticliquefactionresults.h"
#include "liquefaction/liquefactiontooltitles.h"
#include "liquefaction/staticliquefactionpage.h"
#include "plots/drawprofilepage.h"
#include "plots/nametoolwindow.h"
#include "resources/resourceids.h"

void PLOTCPTSTATICLIQUEFACTIONRESULTS() {
    NAMETOOLWINDOW(IDD_FLOWTOOL, FLOWTOOLTITLE);
    DRAWPROFILEPAGE(STATICLIQUEFACTIONPAGE, ProfileRange::InForce);
}
