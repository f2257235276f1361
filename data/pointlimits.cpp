/*
 * Defines the accepted range of each point value and puts into words why a value is refused.
 */
#include "data/pointlimits.h"
#include "data/limittext.h"

#include <cmath>

namespace {

// Cone readings of plus or minus 1,000 MPa, far beyond any soil.
constexpr double QCLARGEST = 1000.0, KPALARGEST = 1000000.0;

} // namespace

// The rows follow the PointValue order, so POINTLIMITS[POINTQC] is the qc row.
const PointLimit POINTLIMITS[POINTVALUES] = {
    {"Depth (m)", 0.0, DEEPEST},
    {"qc (MPa)", -QCLARGEST, QCLARGEST},
    {"fs (kPa)", -KPALARGEST, KPALARGEST},
    {"u2 (kPa)", -KPALARGEST, KPALARGEST},
};

std::string POINTVALUEPROBLEM(PointValue kind, double value) {
    const PointLimit &l = POINTLIMITS[kind];
    // NaN fails both bound comparisons, so without this check it would get the range message. For
    // a depth of 20000 the result is "must lie between 0 and 10000".
    if (!std::isfinite(value)) return "must be a number";
    if (POINTVALUEACCEPTED(kind, value)) return std::string();
    return "must lie between " + LIMITTEXT(l.minimum) + " and " + LIMITTEXT(l.maximum);
}
