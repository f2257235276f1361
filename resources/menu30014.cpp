/*
 * Pop-up menu IDM_POPUPSBTN: a depth-0 Popup heading with one Copy item that sends IDC_COPYSBTN.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
const MenuItem items[] = {
    {0, "Popup", 0},
    {1, "Copy", IDC_COPYSBTN},
};
} // namespace

extern const MenuTemplate MENU_POPUPSBTN = {IDM_POPUPSBTN, items,
                                            int(sizeof items / sizeof items[0])};
