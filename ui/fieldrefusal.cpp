// The one wording of a refused number, for every dialog and for checks of stored settings.
#include "ui/dialog.h"
#include "ui/numbers.h"

#include <cmath>
#include <string>

namespace {

// Whole limits in full ("10000", not "1e+04"); others in the shortest exact text.
std::string LimitText(double value) {
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    return IDoubleToString(value);
}

} // namespace

std::string FieldRefusal(const FieldLimits &limits, double value) {
    const std::string label = limits.label;
    if (!std::isfinite(value)) return label + " must be a number.";
    bool low = limits.aboveMinimum ? value <= limits.minimum : value < limits.minimum;
    if (!low && value <= limits.maximum) return std::string();
    const std::string minimum = LimitText(limits.minimum);
    const bool bounded = std::isfinite(limits.maximum);
    const std::string maximum = bounded ? LimitText(limits.maximum) : std::string();
    // A refused minimum is never named as one end of a range that seems to include it.
    if (limits.aboveMinimum)
        return label + " must be greater than " + minimum +
               (bounded ? " and at most " + maximum : std::string()) + ".";
    return label + " must lie between " + minimum + " and " + maximum + ".";
}

std::string RangeRefusal(const FieldLimits &low, double lowValue, const FieldLimits &high,
                         double highValue) {
    if (lowValue < highValue) return std::string();
    return std::string(low.label) + " must be less than " + high.label + ".";
}
