#include "app/checkimportpoints.h"
#include "data/inputpara.h"
#include "data/pointlimits.h"
#include "ui/numbers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr int MPA = 1;
constexpr int KPA = 2;

// The value as it was read, in full: a rounded text could hide what is wrong with it.
std::string Shortest(double value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string();
}

std::string UnitText(int unit) {
    return unit == KPA ? " kPa" : " MPa";
}

bool Accepted(PointValue kind, double value) {
    return value >= POINTLIMITS[kind].minimum && value <= POINTLIMITS[kind].maximum;
}

// The words that refuse a value beyond the limits name them.
std::string Between(PointValue kind) {
    return " " + POINTVALUEPROBLEM(kind, 2.0 * POINTLIMITS[kind].maximum);
}

// The message for point i of the file's value in column kind; empty when it is accepted.
std::string Refusal(int i, PointValue kind, int line) {
    const double written = CPTDATAALL(i, IMPORTCOLUMN(kind + 1));
    const std::string at = " at line " + IntegerToString(line) + " is " + Shortest(written);
    if (kind == POINTDEPTH) {
        if (Accepted(kind, written)) return std::string();
        if (written < 0.0)
            return "The depth" + at +
                   ": depths must be zero or positive, measured downward from the surface.";
        return "The depth" + at + " m: depths" + Between(kind) + " m.";
    }
    const int unit = kind == POINTQC ? IMPORTQCUNIT : kind == POINTFS ? IMPORTFSUNIT : IMPORTU2UNIT;
    // As the import converts them: qc to MPa, fs and u2 to kPa.
    const double factor =
        kind == POINTQC ? (unit == KPA ? 0.001 : 1.0) : (unit == MPA ? 1000.0 : 1.0);
    if (Accepted(kind, written * factor)) return std::string();
    const std::string label = POINTLIMITS[kind].label;
    const std::string name = label.substr(0, label.find(' '));
    return "The " + name + at + UnitText(unit) + ": " + name + Between(kind) +
           (kind == POINTQC ? " MPa." : " kPa.");
}

} // namespace

bool CHECKIMPORTPOINTS(int n) {
    for (int i = 1; i <= n; ++i) {
        for (int kind = POINTDEPTH; kind < POINTVALUES; ++kind) {
            const int line = IMPORTSTARTLINE + i - 1;
            const std::string refusal = Refusal(i, PointValue(kind), line);
            if (refusal.empty()) continue;
            IMPORTERROR = IMPORTVALUEERROR;
            IMPORTERRORLINE = line;
            IMPORTERRORTEXT.set(refusal);
            return false;
        }
    }
    return true;
}
