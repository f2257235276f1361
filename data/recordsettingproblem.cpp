/*
 * Checks a value against a setting's finiteness and bounds, and words any refusal with those
 * bounds written in their shortest form.
 */
#include "data/recordsettingproblem.h"

#include <charconv>
#include <cmath>

namespace {

std::string Shortest(double value) {
    char text[32];
    // to_chars without a format gives the shortest text that reads back as the same double, so
    // 9.81 prints as 9.81; if it fails, the bound appears as empty text.
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string();
}

} // namespace

std::string RECORDSETTINGPROBLEM(const RecordSetting &s, double value) {
    if (!std::isfinite(value)) return "must be a number";
    // With aboveMinimum set, the minimum itself is refused: for a minimum of 0, the value 0 fails
    // but 0.001 passes.
    bool low = s.aboveMinimum ? value <= s.minimum : value < s.minimum;
    if (!low && value <= s.maximum) return std::string();
    // An infinite maximum leaves the upper bound out of the message for a refused minimum.
    const bool bounded = std::isfinite(s.maximum);
    if (s.aboveMinimum)
        return "must be greater than " + Shortest(s.minimum) +
               (bounded ? " and at most " + Shortest(s.maximum) : std::string());
    return "must lie between " + Shortest(s.minimum) + " and " + Shortest(s.maximum);
}
