#include "resources/templates.h"

namespace {
const MenuItem items[] = {
    {0, "Results", 0},
    {1, "Results Table", 40082},
    {1, "Export to CSV File", 40083},
};
} // namespace

extern const MenuTemplate MENU_FLOWTOOL = {30011, items, int(sizeof items / sizeof items[0])};
