#pragma once
// The values a point of a sounding may hold, in the units of the record store, for every way
// points come in: import, the project file and the point editor.
#include <string>

// Deeper than any sounding or earthwork: the deepest any depth of the program may lie.
inline constexpr double DEEPEST = 10000.0;

struct PointLimit {
    const char *label; // as the point editor's column heads name it
    double minimum, maximum;
};

enum PointValue { POINTDEPTH, POINTQC, POINTFS, POINTU2, POINTVALUES };

extern const PointLimit POINTLIMITS[POINTVALUES];

// Whether a point may hold value; inline, since an import checks every value it reads.
inline bool POINTVALUEACCEPTED(PointValue kind, double value) {
    return value >= POINTLIMITS[kind].minimum && value <= POINTLIMITS[kind].maximum;
}

// Why value is refused for a point, such as "must lie between 0 and 10000"; empty when it is
// accepted.
std::string POINTVALUEPROBLEM(PointValue kind, double value);
