/*
 * Pop-up menu IDM_POPUPMULTIPLE: a depth-0 Popup heading with one Copy item that sends
 * IDC_COPYMULTIPLE.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
const MenuItem items[] = {
    {0, "Popup", 0},
    {1, "Copy", IDC_COPYMULTIPLE},
};
} // namespace

extern const MenuTemplate MENU_POPUPMULTIPLE = {IDM_POPUPMULTIPLE, items,
                                                int(sizeof items / sizeof items[0])};
