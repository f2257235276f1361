/*
 * Builds the cyclic tool menu bar with Results and Option menus. Each level 1 entry belongs to the
 * level 0 entry above it.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
const MenuItem items[] = {
    {0, "Results", 0},
    {1, "Results Table", IDC_CYCLICTABLE},
    {1, "Export to CSV File", IDC_CYCLICCSV},
    {0, "Option", 0},
    {1, "Option", IDC_CYCLICOPTION},
};
} // namespace

extern const MenuTemplate MENU_CYCLICTOOL = {IDM_CYCLICTOOL, items,
                                             int(sizeof items / sizeof items[0])};
