/*
 * Lays out a child panel with a stretching results tree and one plot button beneath it.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
// The tree ends at y 271. The button, anchored to the bottom and stretching in width, runs from
// 274 to 290, inside the height of 291.
const FieldTemplate fields[] = {
    {IDF_RESULTSTREE, KindTree, 1, 1, 203, 270, nullptr, nullptr, 0, 0, OptStretch},
    {IDF_PLOTSINGLE, KindButton, 1, 274, 203, 16, "Plot Single CPT Result", nullptr, 0, 0,
     OptStretchW | OptAnchorBottom},
};
} // namespace

extern const DialogTemplate DIALOG_RESULTSTREE = {IDD_RESULTSTREE,
                                                  "Sub Window 2",
                                                  205,
                                                  291,
                                                  StyleChild,
                                                  fields,
                                                  int(sizeof fields / sizeof fields[0])};
