#include "resources/templates.h"

namespace {
const MenuItem items[] = {
    {0, "File", 0},      {1, "&Open", 40061}, {1, "&Import CPT Data", 40062},
    {1, nullptr, 0},     {1, "&Exit", 40008}, {0, "Help", 0},
    {1, "About", 40096},
};
} // namespace

extern const MenuTemplate MENU_START = {30003, items, int(sizeof items / sizeof items[0])};
