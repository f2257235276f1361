#include "wickdrain/wickdrainlimits.h"
#include "resources/resourceids.h"

// The least values are the page's own. Far beyond the greatest, a power of the vertical time
// factor overflows and the degree without drains reads 0.
const FieldLimits WICKDRAINLIMITS[WICKDRAININPUTS] = {
    {IDF_WICKWIDTH, "Wick drain width, a (mm)", 1.0, 1000.0, false},
    {IDF_WICKTHICKNESS, "Wick drain thickness, b (mm)", 0.1, 1000.0, false},
    {IDF_WICKSPACING, "Wick drain spacing, S (m)", 0.1, 100.0, false},
    {IDF_LAYERTHICKNESS, "Layer thickness, H (m)", 0.05, 10000.0, false},
    {IDF_WICKCV, "Vertical Coefficient of Consolidation, Cv (m^2/yr)", 0.01, 100000.0, false},
    {IDF_WICKCH, "Horizontal Coefficient of Consolidation, Ch (m^2/yr)", 0.01, 100000.0, false},
};

const FieldLimits WICKMAXTIMELIMITS = {IDF_WICKMAXTIME, "Maximum Time (yr)", 1.0, 99.0, false};
