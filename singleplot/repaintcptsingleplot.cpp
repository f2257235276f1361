#include "singleplot/repaintcptsingleplot.h"
#include "data/variables.h"
#include "plotdata/plotidfromsingleplotcode.h"
#include "singleplot/drawsingleplot.h"
#include "singleplot/singleplotseries.h"

#include <vector>

void REPAINTCPTSINGLEPLOT() {
    std::vector<float> X1DATA, YDATA;
    const int PLOTID = PLOTIDFROMSINGLEPLOTCODE(SINGLEPLOTTYPE);
    SINGLEPLOTSERIES(PLOTID, SINGLEPLOTBLANKED != 0, X1DATA, YDATA);
    DRAWSINGLEPLOT(X1DATA, YDATA, PLOTID);
}
