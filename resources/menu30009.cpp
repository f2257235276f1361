/*
 * Builds a one-command copy menu for the cyclic plot, with the same shape as the single-result
 * popup.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
const MenuItem items[] = {
    {0, "Popup", 0},
    {1, "Copy", IDC_COPYCYCLIC},
};
} // namespace

extern const MenuTemplate MENU_POPUPCYCLIC = {IDM_POPUPCYCLIC, items,
                                              int(sizeof items / sizeof items[0])};
