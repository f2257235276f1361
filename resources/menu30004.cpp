/*
 * Builds the pile tool menu bar. IDC_PILETABLE and IDC_PILEOPTION are also sent from the pile
 * context menu.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
const MenuItem items[] = {
    {0, "Results", 0},
    {1, "Results Table", IDC_PILETABLE},
    {1, "Export to CSV File", IDC_PILECSV},
    {0, "Option", 0},
    {1, "Advanced Settings", IDC_PILEOPTION},
};
} // namespace

extern const MenuTemplate MENU_PILETOOL = {IDM_PILETOOL, items,
                                           int(sizeof items / sizeof items[0])};
