/*
 * Defines a child panel whose one graphics field covers the whole 625 by 364 area and stretches
 * with it.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
const FieldTemplate fields[] = {
    {IDF_MAINPLOT, KindGraphics, 0, 0, 625, 364, nullptr, nullptr, 0, 0, OptStretch},
};
} // namespace

// Two other panels share the title "Sub Window 2".
extern const DialogTemplate DIALOG_MAINPLOT = {IDD_MAINPLOT,
                                               "Sub Window 2",
                                               625,
                                               364,
                                               StyleChild,
                                               fields,
                                               int(sizeof fields / sizeof fields[0])};
