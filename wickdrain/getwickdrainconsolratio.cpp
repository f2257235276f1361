/*
 * Computes the average degree of consolidation with and without drains at one time, called by the
 * run loop for every time step.
 */
#include "wickdrain/getwickdrainconsolratio.h"
#include "wickdrain/wickdraingeometry.h"

#include <cmath>

// Ideal radial drainage to the drain, Terzaghi's vertical consolidation in its closed-form
// approximation, and Carrillo's combination of the two.
void GETWICKDRAINCONSOLRATIO(double AA, double BB, int PATTERNOPT, double SS, double LAYERTHK,
                             int DRAINOPT, double CVDATA, double CHDATA, double CONSOLTIME,
                             double &CONSOLDEGREE, double &CONSOLDEGNODRAIN) {
    const double PI = 3.1415926;
    double DE = 0.0, DW = 0.0, FN = 0.0;
    WICKDRAINGEOMETRY(AA, BB, PATTERNOPT, SS, DE, DW, FN);
    // One-way drainage takes the whole layer as the drainage path, two-way takes half; for example
    // 4 m gives HD 4 or 2.
    const double HD = DRAINOPT == 1 ? LAYERTHK : 0.5 * LAYERTHK;
    const double TH = CHDATA * CONSOLTIME / (DE * DE);
    // FN must be positive, or UH turns negative or exceeds 1.
    const double UH = 1.0 - std::exp(-(8.0 * TH) / FN);
    const double TV = CVDATA * CONSOLTIME / (HD * HD);
    const double x = 4.0 * TV / PI;
    // At time 0, x is 0, so UV is 0 and UVH equals UH, which is also 0.
    const double UV = std::sqrt(x) / std::pow(1.0 + std::pow(x, 2.8), 0.179);
    // The remaining fractions multiply: UH 0.5 and UV 0.2 leave 0.5 × 0.8 = 0.4, so UVH is 0.6.
    const double UVH = 1.0 - (1.0 - UH) * (1.0 - UV);
    CONSOLDEGREE = UVH;
    CONSOLDEGNODRAIN = UV;
}
