#include "resources/templates.h"

namespace {
const MenuItem items[] = {
    {0, "Popup", 0},
    {1, "Copy", 40075},
};
} // namespace

extern const MenuTemplate MENU_POPUPSINGLE = {30007, items, int(sizeof items / sizeof items[0])};
