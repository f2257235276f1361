#include "resources/templates.h"

namespace {
const MenuItem items[] = {
    {0, "Popup", 0},
    {1, "Pile Capacity Option", 40067},
    {1, "Pile Capacity Results Table", 40069},
    {1, nullptr, 0},
    {1, "Copy", 40074},
};
} // namespace

extern const MenuTemplate MENU_POPUPPILE = {30006, items, int(sizeof items / sizeof items[0])};
