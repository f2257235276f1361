/*
 * Reads one point of a parameter's working-set array through the plot catalogue and applies the
 * parameter's rule to it.
 */
#include "multiplot/multiplotvalue.h"
#include "multiplot/multiplotparameter.h"
#include "plotdata/plotcatalogue.h"

#include <cmath>

float MULTIPLOTVALUE(int INDEX, int J) {
    const MultiPlotParameter *p = MULTIPLOTPARAMETER(INDEX);
    if (!p) return 0.0f;
    const PlotIdEntry &entry = *PLOTIDENTRY(p->plotId);
    switch (p->rule) {
    case MultiPlotRule::Positive: {
        // With Positive, -3.5 and 0 both give 0, and NaN also gives 0 because the comparison is
        // false.
        const float v = static_cast<float>((*entry.source)(J));
        return v > 0.0f ? v : 0.0f;
    }
    case MultiPlotRule::PorePressure: {
        const double v = (*entry.source)(J);
        // With PorePressure, -1200 gives 0 while exactly -1000 is kept.
        return v < -1000.0 || std::isnan(v) ? 0.0f : static_cast<float>(v);
    }
    case MultiPlotRule::Integer:
        // Integer reads the catalogue's integer array, not its source array.
        return static_cast<float>((*entry.integers)(J));
    case MultiPlotRule::Copy:
        // Copy falls through to the plain conversion below.
        break;
    }
    return static_cast<float>((*entry.source)(J));
}
