#pragma once
// The window's own list of plotted parameters: each names a plot id of the catalogue, whose
// caption, axis title and working-set array it shows, and the rule by which its points are
// copied into the plotted values.
constexpr int MULTIPLOTCOUNT = 31;

enum class MultiPlotRule {
    Positive,     // values that are not greater than 0 give 0
    PorePressure, // values below -1000 and NaN give 0
    Integer,      // whole numbers
    Copy,         // as they are
};

struct MultiPlotParameter {
    int plotId;
    MultiPlotRule rule;
};

// The parameter of INDEX 1 to 31, or null.
const MultiPlotParameter *MULTIPLOTPARAMETER(int INDEX);
