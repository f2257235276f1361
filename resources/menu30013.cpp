#include "resources/templates.h"

namespace {
const MenuItem items[] = {
    {0, "Popup", 0},
    {1, "Copy", 40093},
};
} // namespace

extern const MenuTemplate MENU_POPUPMULTIPLE = {30013, items, int(sizeof items / sizeof items[0])};
