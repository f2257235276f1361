#include "data/recordsettingproblem.h"

#include <charconv>
#include <cmath>

namespace {

std::string Shortest(double value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string();
}

} // namespace

std::string RECORDSETTINGPROBLEM(const RecordSetting &s, double value) {
    if (!std::isfinite(value)) return "must be a number";
    bool low = s.aboveMinimum ? value <= s.minimum : value < s.minimum;
    if (!low && value <= s.maximum) return std::string();
    if (std::isfinite(s.maximum))
        return "must lie between " + Shortest(s.minimum) + " and " + Shortest(s.maximum);
    if (s.aboveMinimum) return "must be greater than " + Shortest(s.minimum);
    return s.minimum == 0.0 ? "must not be negative" : "must not be below " + Shortest(s.minimum);
}
