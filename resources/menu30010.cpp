/*
 * Pop-up menu IDM_POPUPFLOW: a depth-0 Popup heading with one Copy item that sends IDC_COPYFLOW.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
const MenuItem items[] = {
    {0, "Popup", 0},
    {1, "Copy", IDC_COPYFLOW},
};
} // namespace

extern const MenuTemplate MENU_POPUPFLOW = {IDM_POPUPFLOW, items,
                                            int(sizeof items / sizeof items[0])};
