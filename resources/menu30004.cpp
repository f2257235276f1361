#include "resources/templates.h"

namespace {
const MenuItem items[] = {
    {0, "Results", 0}, {1, "Results Table", 40069},     {1, "Export to CSV File", 40077},
    {0, "Option", 0},  {1, "Advanced Settings", 40067},
};
} // namespace

extern const MenuTemplate MENU_PILETOOL = {30004, items, int(sizeof items / sizeof items[0])};
