#include "resources/templates.h"

namespace {
const MenuItem items[] = {
    {0, "Results", 0}, {1, "Results Table", 40071}, {1, "Export to CSV File", 40076},
    {0, "Option", 0},  {1, "Option", 40073},
};
} // namespace

extern const MenuTemplate MENU_CYCLICTOOL = {30005, items, int(sizeof items / sizeof items[0])};
