#include "plots/plotcptdata1.h"
#include "plots/drawprofilepanel.h"
#include "plots/mainplotpage.h"

void PLOTCPTDATA1(const float *X, const float *Y, int N, int PLOTID, int J) {
    DRAWPROFILEPANEL(MAINPLOTPAGE, X, Y, N, PLOTID, J);
}
