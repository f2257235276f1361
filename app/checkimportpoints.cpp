#include "app/checkimportpoints.h"
#include "app/importunitfactor.h"
#include "app/missingvaluemarker.h"
#include "app/printabletext.h"
#include "data/inputpara.h"
#include "data/limittext.h"
#include "data/pointlimits.h"
#include "ui/numbers.h"

#include <cmath>

namespace {

int Unit(PointValue kind) {
    return kind == POINTQC ? IMPORTQCUNIT : kind == POINTFS ? IMPORTFSUNIT : IMPORTU2UNIT;
}

std::string UnitText(PointValue kind) {
    if (kind == POINTDEPTH) return " m";
    return Unit(kind) == IMPORTKPA ? " kPa" : " MPa";
}

// The words for the value of row i in column kind, which no point may take or which is
// missing. The value is named as it was read, in full and in the file's unit, and so are the
// limits: a rounded text, or one in another unit, could hide what is wrong with it. Text in
// place of a number is quoted as the file wrote it; an empty field is called empty.
std::string Refusal(int i, PointValue kind, double factor) {
    const double written = CPTDATAALL(i, IMPORTCOLUMN(kind + 1));
    const std::string unit = UnitText(kind);
    const std::string label = POINTLIMITS[kind].label;
    const std::string name = kind == POINTDEPTH ? "depth" : label.substr(0, label.find(' '));
    const std::string is =
        "The " + name + " at line " + IntegerToString(IMPORTSTARTLINE + i - 1) + " is ";
    if (std::isnan(written) && IMPORTEMPTYVALUE) return is + "empty: a missing value.";
    if (std::isnan(written))
        return is + "\"" + PRINTABLETEXT(IMPORTTEXTVALUE.str()) +
               "\", not a number: a missing value.";
    const std::string at = is + IDoubleToString(written) + unit;
    if (POINTVALUEACCEPTED(kind, written * factor)) return at + ", a marker for a missing value.";
    if (kind == POINTDEPTH && written < 0.0)
        return at + ": depths must be zero or positive, measured downward from the surface.";
    const PointLimit &l = POINTLIMITS[kind];
    const std::string between = " must lie between " + LIMITTEXT(l.minimum / factor) + " and " +
                                LIMITTEXT(l.maximum / factor) + unit + ".";
    return at + ": " + (kind == POINTDEPTH ? "depths" : name) + between;
}

} // namespace

std::vector<int> CHECKIMPORTPOINTS(int n, std::string &first) {
    int units[POINTVALUES];
    double factors[POINTVALUES];
    for (int kind = POINTDEPTH; kind < POINTVALUES; ++kind) {
        units[kind] = Unit(PointValue(kind));
        factors[kind] = IMPORTUNITFACTOR(PointValue(kind), units[kind]);
    }
    std::vector<int> rows;
    first.clear();
    for (int i = 1; i <= n; ++i) {
        for (int kind = POINTDEPTH; kind < POINTVALUES; ++kind) {
            const double written = CPTDATAALL(i, IMPORTCOLUMN(kind + 1));
            if (POINTVALUEACCEPTED(PointValue(kind), written * factors[kind]) &&
                !MISSINGVALUEMARKER(PointValue(kind), units[kind], written))
                continue;
            if (rows.empty()) first = Refusal(i, PointValue(kind), factors[kind]);
            rows.push_back(i);
            break;
        }
    }
    return rows;
}
