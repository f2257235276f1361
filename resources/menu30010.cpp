#include "resources/templates.h"

namespace {
const MenuItem items[] = {
    {0, "Popup", 0},
    {1, "Copy", 40063},
};
} // namespace

extern const MenuTemplate MENU_POPUPFLOW = {30010, items, int(sizeof items / sizeof items[0])};
