#include "engine/calculatedepthticks.h"
#include "data/variables.h"

namespace {

double TickStep(double maxy) {
    if (maxy <= 15.0) return 0.5;
    if (maxy <= 30.0) return 1.0;
    return maxy <= 50.0 ? 2.0 : 5.0;
}

// Ticks from 0 to the deepest multiple of the step; the count is capped by the tick array and
// is 0 for a record without points or for depths that give no count.
int TickCount(double quotient) {
    if (!(quotient > -1.0)) return 0;
    if (quotient >= double(USERYC.size())) return USERYC.size();
    return int(quotient) + 1;
}

} // namespace

void CALCULATEDEPTHTICKS() {
    if (CPTLINE <= 0) {
        NUSERY = 0;
        return;
    }
    double maxy = CPTDEPTH(1);
    for (int i = 2; i <= CPTLINE; ++i)
        if (CPTDEPTH(i) > maxy) maxy = CPTDEPTH(i);
    const double dl = TickStep(maxy);
    NUSERY = TickCount(maxy / dl);
    for (int j = 1; j <= NUSERY; ++j)
        USERYC(j) = (j - 1) * dl;
}
