#include "resources/templates.h"

namespace {
const MenuItem items[] = {
    {0, "Popup", 0}, {1, "Add CPT", 40064},
    {1, nullptr, 0}, {1, "Display Single CPT Result Plot", 40059},
    {1, nullptr, 0}, {1, "Copy", 40057},
    {1, nullptr, 0}, {1, "Export to DXF", 40065},
};
} // namespace

extern const MenuTemplate MENU_POPUPMAINPLOT = {30002, items, int(sizeof items / sizeof items[0])};
