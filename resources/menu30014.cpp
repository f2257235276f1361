#include "resources/templates.h"

namespace {
const MenuItem items[] = {
    {0, "Popup", 0},
    {1, "Copy", 40094},
};
} // namespace

extern const MenuTemplate MENU_POPUPSBTN = {30014, items, int(sizeof items / sizeof items[0])};
