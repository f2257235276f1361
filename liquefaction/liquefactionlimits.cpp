#include "liquefaction/liquefactionlimits.h"
#include "data/pointlimits.h"
#include "data/variables.h"
#include "resources/resourceids.h"

// The magnitude scaling divides by a power of M; the fill load is height times unit weight.
// The soil behaviour type index lies well below 10. The least values are the least that occur,
// so that no scaling outgrows its column.
const SettingField LIQUEFACTIONLIMITS[LIQUEFACTIONINPUTS] = {
    {&MAGNITUDE, {IDF_LIQMAGNITUDE, "Earthquake Magnitude, M", 1.0, 10.0, false}},
    {&AMAX, {IDF_LIQAMAX, "Maximum Acceleration (g)", 0.0, 2.0, false}},
    {&DEFAULTIC, {IDF_LIQDEFAULTIC, "Default Ic Value", 0.01, 10.0, false}},
    {&FILLHEIGHT, {IDF_LIQFILLHEIGHT, "Fill Height (m)", 0.0, DEEPEST, false}},
    {&FILLGAMMA, {IDF_LIQFILLGAMMA, "Fill Unit Weight (kN/m^3)", 0.0, 100.0, false}},
    {&LIQUECUTDEPTH, {IDF_LIQCUTDEPTH, "Excavation Depth (m)", 0.0, DEEPEST, false}},
};
