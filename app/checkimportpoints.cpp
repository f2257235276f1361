#include "app/checkimportpoints.h"
#include "app/importunitfactor.h"
#include "data/inputpara.h"
#include "data/limittext.h"
#include "data/pointlimits.h"
#include "ui/numbers.h"

namespace {

int Unit(PointValue kind) {
    return kind == POINTQC ? IMPORTQCUNIT : kind == POINTFS ? IMPORTFSUNIT : IMPORTU2UNIT;
}

std::string UnitText(PointValue kind) {
    if (kind == POINTDEPTH) return " m";
    return Unit(kind) == IMPORTKPA ? " kPa" : " MPa";
}

// The words for the value of row i in column kind, which no point may take. The value is
// named as it was read, in full and in the file's unit, and so are the limits: a rounded
// text, or one in another unit, could hide what is wrong with it.
std::string Refusal(int i, PointValue kind) {
    const double written = CPTDATAALL(i, IMPORTCOLUMN(kind + 1));
    const std::string unit = UnitText(kind);
    const std::string at = " at line " + IntegerToString(IMPORTSTARTLINE + i - 1) + " is " +
                           IDoubleToString(written) + unit + ": ";
    if (kind == POINTDEPTH && written < 0.0)
        return "The depth" + at +
               "depths must be zero or positive, measured downward from the surface.";
    const PointLimit &l = POINTLIMITS[kind];
    const double factor = IMPORTUNITFACTOR(kind, Unit(kind));
    const std::string between = " must lie between " + LIMITTEXT(l.minimum / factor) + " and " +
                                LIMITTEXT(l.maximum / factor) + unit + ".";
    if (kind == POINTDEPTH) return "The depth" + at + "depths" + between;
    const std::string label = l.label;
    const std::string name = label.substr(0, label.find(' '));
    return "The " + name + at + name + between;
}

} // namespace

std::vector<int> CHECKIMPORTPOINTS(int n, std::string &first) {
    double factors[POINTVALUES];
    for (int kind = POINTDEPTH; kind < POINTVALUES; ++kind)
        factors[kind] = IMPORTUNITFACTOR(PointValue(kind), Unit(PointValue(kind)));
    std::vector<int> rows;
    first.clear();
    for (int i = 1; i <= n; ++i) {
        for (int kind = POINTDEPTH; kind < POINTVALUES; ++kind) {
            const double value = CPTDATAALL(i, IMPORTCOLUMN(kind + 1)) * factors[kind];
            if (POINTVALUEACCEPTED(PointValue(kind), value)) continue;
            if (rows.empty()) first = Refusal(i, PointValue(kind));
            rows.push_back(i);
            break;
        }
    }
    return rows;
}
