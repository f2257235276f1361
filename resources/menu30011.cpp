/*
 * Menu IDM_FLOWTOOL: a Results heading over two items, Results Table sending IDC_FLOWTABLE and
 * Export to CSV File sending IDC_FLOWCSV.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
const MenuItem items[] = {
    {0, "Results", 0},
    {1, "Results Table", IDC_FLOWTABLE},
    {1, "Export to CSV File", IDC_FLOWCSV},
};
} // namespace

extern const MenuTemplate MENU_FLOWTOOL = {IDM_FLOWTOOL, items,
                                           int(sizeof items / sizeof items[0])};
