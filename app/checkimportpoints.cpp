#include "app/checkimportpoints.h"
#include "app/importunitfactor.h"
#include "data/inputpara.h"
#include "ui/numbers.h"

#include <string>

namespace {

std::string UnitText(int unit) {
    return unit == IMPORTKPA ? " kPa" : " MPa";
}

// The words that refuse a value beyond the limits name them.
std::string Between(PointValue kind) {
    return " " + POINTVALUEPROBLEM(kind, 2.0 * POINTLIMITS[kind].maximum);
}

// The message for point i of the file's value in column kind; empty when it is accepted. The
// value is named as it was read, in full: a rounded text could hide what is wrong with it.
std::string Refusal(int i, PointValue kind, int line) {
    const double written = CPTDATAALL(i, IMPORTCOLUMN(kind + 1));
    const int unit = kind == POINTQC ? IMPORTQCUNIT : kind == POINTFS ? IMPORTFSUNIT : IMPORTU2UNIT;
    if (POINTVALUEACCEPTED(kind, written * IMPORTUNITFACTOR(kind, unit))) return std::string();
    const std::string at = " at line " + IntegerToString(line) + " is " + IDoubleToString(written);
    if (kind == POINTDEPTH && written < 0.0)
        return "The depth" + at +
               ": depths must be zero or positive, measured downward from the surface.";
    if (kind == POINTDEPTH) return "The depth" + at + " m: depths" + Between(kind) + " m.";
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
