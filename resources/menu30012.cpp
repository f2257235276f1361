#include "resources/templates.h"

namespace {
const MenuItem items[] = {
    {0, "Popup", 0},
    {1, "Copy", 40090},
    {1, "Wick Drain Results Table", 40091},
};
} // namespace

extern const MenuTemplate MENU_POPUPWICKDRAIN = {30012, items, int(sizeof items / sizeof items[0])};
