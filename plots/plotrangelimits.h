#pragma once
// The range fields of the plot dialogs. The ends of an axis are any numbers the plotted
// 32-bit series can hold; the four-decimal fields of the single and multiple plots show
// seven digits before the point.
#include "resources/resourceids.h"
#include "ui/dialog.h"

constexpr double PLOTRANGELARGEST = 1e30, FOURDECIMALLARGEST = 9999999.9999;

constexpr FieldLimits PlotRangeField(int field, const char *label,
                                     double largest = PLOTRANGELARGEST) {
    return {field, label, -largest, largest, false};
}

// Low end, then high end, of each dialog's range.
inline constexpr FieldLimits LAYOUTRANGELIMITS[2] = {PlotRangeField(IDF_LAYOUTMIN, "Min Value"),
                                                     PlotRangeField(IDF_LAYOUTMAX, "Max Value")};
inline constexpr FieldLimits PILELAYOUTRANGELIMITS[2] = {
    PlotRangeField(IDF_PILELAYOUTMIN, "Min Value"), PlotRangeField(IDF_PILELAYOUTMAX, "Max Value")};
inline constexpr FieldLimits SINGLERANGELIMITS[2] = {
    PlotRangeField(IDF_SINGLEMIN, "Min Value", FOURDECIMALLARGEST),
    PlotRangeField(IDF_SINGLEMAX, "Max Value", FOURDECIMALLARGEST)};
inline constexpr FieldLimits MULTIRANGELIMITS[2] = {
    PlotRangeField(IDF_MULTIMIN, "Min Value", FOURDECIMALLARGEST),
    PlotRangeField(IDF_MULTIMAX, "Max Value", FOURDECIMALLARGEST)};
