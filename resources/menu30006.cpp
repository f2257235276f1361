/*
 * Builds the pile plot context menu. Its option and table entries send the same command ids as the
 * pile tool menu bar.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
const MenuItem items[] = {
    {0, "Popup", 0},
    {1, "Pile Capacity Option", IDC_PILEOPTION},
    {1, "Pile Capacity Results Table", IDC_PILETABLE},
    {1, nullptr, 0},
    {1, "Copy", IDC_COPYPILE},
};
} // namespace

extern const MenuTemplate MENU_POPUPPILE = {IDM_POPUPPILE, items,
                                            int(sizeof items / sizeof items[0])};
