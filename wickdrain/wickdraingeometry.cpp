/*
 * Derives the equivalent diameters and the drain function from drain size, spacing and pattern.
 */
#include "wickdrain/wickdraingeometry.h"

#include <cmath>

void WICKDRAINGEOMETRY(double AA, double BB, int PATTERNOPT, double SS, double &DE, double &DW,
                       double &FN) {
    const double PI = 3.1415926;
    DE = PATTERNOPT == 1 ? 1.128 * SS : 1.05 * SS;
    DW = 2.0 * (AA + BB) / PI;
    // DE is in m and DW in mm; for example SS 1 m square with 100 by 4 mm gives n of about 17 and
    // FN of about 2.09.
    const double NN = DE * 1000.0 / DW;
    FN = std::log(NN) - 0.75;
}
