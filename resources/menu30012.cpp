/*
 * Pop-up menu IDM_POPUPWICKDRAIN: a Popup heading over Copy, sending IDC_COPYWICKDRAIN, and the
 * results table item, sending IDC_WICKDRAINTABLE.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
const MenuItem items[] = {
    {0, "Popup", 0},
    {1, "Copy", IDC_COPYWICKDRAIN},
    {1, "Wick Drain Results Table", IDC_WICKDRAINTABLE},
};
} // namespace

extern const MenuTemplate MENU_POPUPWICKDRAIN = {IDM_POPUPWICKDRAIN, items,
                                                 int(sizeof items / sizeof items[0])};
