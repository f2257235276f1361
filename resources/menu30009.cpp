#include "resources/templates.h"

namespace {
const MenuItem items[] = {
    {0, "Popup", 0},
    {1, "Copy", 40014},
};
} // namespace

extern const MenuTemplate MENU_POPUPCYCLIC = {30009, items, int(sizeof items / sizeof items[0])};
