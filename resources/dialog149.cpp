/*
 * Defines the wick drain results table: one stretching grid with five number columns, three for
 * time and two for the degree of consolidation with and without drains.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
// Column template 135.
const GridColumn columns[] = {
    {ColumnDouble, 40, "Year", "(F13.3)"},
    {ColumnDouble, 40, "Month", "(F13.3)"},
    {ColumnDouble, 40, "Day", "(F13.3)"},
    {ColumnDouble, 157, "Degree of Consolidation, U (%) - No Wick Drain", "(F13.3)"},
    {ColumnDouble, 157, "Degree of Consolidation, U (%) - Wick Drain", "(F13.3)"},
};
// The column widths add up to 3 times 40 plus 2 times 157, 434, which is under the grid's width of
// 475. The grid carries 0 and 20000 where the other result grids carry 0 and 10000.
const FieldTemplate fields[] = {
    {IDF_WICKTABLEGRID, KindGrid, 4, 4, 475, 272, nullptr, nullptr, 0, 20000, OptStretch, nullptr,
     0, nullptr, columns, int(sizeof columns / sizeof columns[0])},
};
} // namespace

// The size 485 by 279 holds the grid, which ends at 479 by 276.
extern const DialogTemplate DIALOG_WICKDRAINTABLE = {IDD_WICKDRAINTABLE,
                                                     "Wick Drain Analysis Result Data",
                                                     485,
                                                     279,
                                                     StyleCloseBox,
                                                     fields,
                                                     int(sizeof fields / sizeof fields[0])};
