/*
 * Draws one cyclic liquefaction panel through the shared panel drawer with the cyclic page's
 * settings.
 */
#include "liquefaction/plotcptliquefactiondata.h"
#include "liquefaction/liquefactionpage.h"
#include "plots/drawprofilepanel.h"

void PLOTCPTLIQUEFACTIONDATA(const float *X, const float *Y, int N, int PLOTID, int J) {
    DRAWPROFILEPANEL(LIQUEFACTIONPAGE, X, Y, N, PLOTID, J);
}
