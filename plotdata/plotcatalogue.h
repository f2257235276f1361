#pragma once
// The plot-id catalogue: one row for each plot id 1..64, read by every page, dialog and
// converter that names a plotted quantity.
#include "data/variables.h"

#include <optional>

// Plot ids that pages and dialogs treat by name.
enum PlotId : int {
    PlotU0 = 7,
    PlotSve = 8,
    PlotIc = 11,
    PlotSbtn = 14,
    PlotQtncs = 30,
    PlotCrr = 42,
    PlotFos = 43,
    PlotPileKc = 46,
    PlotPl = 55,
    PlotLpi = 56,
};

// How a plot id's series is made from its source arrays.
enum class SeriesRule {
    Copy,      // source as it stands
    Method,    // source for liquefaction method 1, robertson for any other
    Integer,   // an integer array as floats
    Masked,    // source, but 0 where averaged is below lowest or not a number
    Percent,   // method switch, times 100
    SumToLast, // method switch, summed from each point to the last
    Approach,  // source under working-load design, limitState under the limit-state designs
};

enum class TickMode { Explicit, Automatic, Logarithmic };

struct PlotIdEntry {
    SeriesRule rule;
    const RealPoints *source = nullptr;
    const RealPoints *robertson = nullptr;  // the array of any method but the first
    const RealPoints *averaged = nullptr;   // the array a masked series is tested on
    const RealPoints *limitState = nullptr; // the array of design approaches other than 1
    const IntPoints *integers = nullptr;
    double lowest = 0.0;                 // masked: smallest averaged value that passes
    const char *caption = "";            // the layout and single-plot lists' caption
    const char *axisTitle = "";          // x title of a profile panel; empty: none
    const char *approachTitle = nullptr; // x title under design approaches other than 1
    const char *heading = nullptr;       // single-plot table heading; nullptr: the axis title
    const char *unit = "-";
    int scaleGroup = 5; // tick set rule of the x axis
    TickMode ticks = TickMode::Automatic;
    std::optional<double> automaticMin{}, automaticMax{}; // fixed automatic x range
    std::optional<double> proposedMin{}, proposedMax{};   // fixed proposal of the layout list
};

constexpr int PLOTIDCOUNT = 64;

extern const PlotIdEntry PLOTCATALOGUE[PLOTIDCOUNT];

// The row of PLOTID; nullptr outside 1..64.
inline const PlotIdEntry *PLOTIDENTRY(int PLOTID) {
    return PLOTID >= 1 && PLOTID <= PLOTIDCOUNT ? &PLOTCATALOGUE[PLOTID - 1] : nullptr;
}

// Ticks of a profile panel's x axis for PLOTID; ids outside the catalogue get automatic ones.
inline TickMode PLOTTICKMODE(int PLOTID) {
    const PlotIdEntry *entry = PLOTIDENTRY(PLOTID);
    return entry ? entry->ticks : TickMode::Automatic;
}
