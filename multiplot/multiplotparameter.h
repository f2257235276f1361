#pragma once
// The window's own list of plotted parameters: each names a working-set array and the rule by
// which its points are copied into the plotted values.
#include "data/variables.h"

constexpr int MULTIPLOTCOUNT = 31;

enum class MultiPlotRule {
    Positive,     // values that are not greater than 0 give 0
    PorePressure, // values below -1000 and NaN give 0
    Integer,      // whole numbers
    Copy,         // as they are
};

struct MultiPlotParameter {
    const char *caption; // in the parameter list
    const char *title;   // of the x axis
    const RealPoints *real;
    const IntPoints *integer; // for the Integer rule
    MultiPlotRule rule;
};

// The parameter of INDEX 1 to 31, or null.
const MultiPlotParameter *MULTIPLOTPARAMETER(int INDEX);
