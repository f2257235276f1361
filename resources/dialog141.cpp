/*
 * Defines a child panel whose one stretching grid covers the full 318 by 200 area and names no
 * columns of its own.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
const FieldTemplate fields[] = {
    {IDF_GENERALGRID, KindGrid, 0, 0, 318, 200, nullptr, nullptr, 0, 10000, OptStretch},
};
} // namespace

// The size repeats the grid's, so a change to one needs the same change to the other.
extern const DialogTemplate DIALOG_GENERALRESULTS = {IDD_GENERALRESULTS,
                                                     "Sub Window 2",
                                                     318,
                                                     200,
                                                     StyleChild,
                                                     fields,
                                                     int(sizeof fields / sizeof fields[0])};
