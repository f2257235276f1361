/*
 * Passes one flow panel to the shared panel drawer with the flow page's settings, as the cyclic
 * version does.
 */
#include "liquefaction/plotcptstaticliquefactiondata.h"
#include "liquefaction/staticliquefactionpage.h"
#include "plots/drawprofilepanel.h"

void PLOTCPTSTATICLIQUEFACTIONDATA(const float *X, const float *Y, int N, int PLOTID, int J) {
    DRAWPROFILEPANEL(STATICLIQUEFACTIONPAGE, X, Y, N, PLOTID, J);
}
