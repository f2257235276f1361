#pragma once
// The range fields of the plot dialogs. Every dialog accepts, and names, the same ends: the
// four-decimal fields of the single and multiple plots show seven digits before the point,
// more than any plotted parameter reaches.
#include "resources/resourceids.h"
#include "ui/dialog.h"

constexpr double PLOTRANGELARGEST = 9999999.9999;

constexpr FieldLimits PlotRangeField(int field, const char *label) {
    return {field, label, -PLOTRANGELARGEST, PLOTRANGELARGEST, false};
}

// Low end, then high end, of each dialog's range.
inline constexpr FieldLimits LAYOUTRANGELIMITS[2] = {PlotRangeField(IDF_LAYOUTMIN, "Min Value"),
                                                     PlotRangeField(IDF_LAYOUTMAX, "Max Value")};
inline constexpr FieldLimits PILELAYOUTRANGELIMITS[2] = {
    PlotRangeField(IDF_PILELAYOUTMIN, "Min Value"), PlotRangeField(IDF_PILELAYOUTMAX, "Max Value")};
inline constexpr FieldLimits SINGLERANGELIMITS[2] = {PlotRangeField(IDF_SINGLEMIN, "Min Value"),
                                                     PlotRangeField(IDF_SINGLEMAX, "Max Value")};
inline constexpr FieldLimits MULTIRANGELIMITS[2] = {PlotRangeField(IDF_MULTIMIN, "Min Value"),
                                                    PlotRangeField(IDF_MULTIMAX, "Max Value")};
