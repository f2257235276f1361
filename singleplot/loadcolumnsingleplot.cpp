#include "singleplot/loadcolumnsingleplot.h"
#include "data/variables.h"
#include "plotdata/singleplotcodefromplotid.h"
#include "plots/columncolour.h"
#include "singleplot/loadcptsingleplot.h"

// Plot ids 29 to 33 of a column are other parameters than the single-plot codes 29 to 33.
void LOADCOLUMNSINGLEPLOT() {
    if (FIGID < 1 || FIGID > 5) return;
    const int code = SINGLEPLOTCODEFROMPLOTID(PLOTTYPE(FIGID));
    if (code == 0) return;
    SINGLEPLOTTYPE = code;
    SINGLEPLOTCOLOR = COLUMNCOLOUR(FIGID);
    LOADCPTSINGLEPLOT(SINGLEPLOTTYPE);
}
