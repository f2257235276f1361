/*
 * Builds a one-command context menu that copies the single-result plot, under a top entry with id
 * 0.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
const MenuItem items[] = {
    {0, "Popup", 0},
    {1, "Copy", IDC_COPYSINGLE},
};
} // namespace

extern const MenuTemplate MENU_POPUPSINGLE = {IDM_POPUPSINGLE, items,
                                              int(sizeof items / sizeof items[0])};
