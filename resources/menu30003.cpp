/*
 * Builds the start menu bar: File holds Open, Import and Exit, with a break before Exit, and Help
 * holds About.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
const MenuItem items[] = {
    {0, "File", 0},
    {1, "&Open", IDC_STARTOPEN},
    {1, "&Import CPT Data", IDC_STARTIMPORT},
    {1, nullptr, 0},
    {1, "&Exit", IDC_STARTEXIT},
    {0, "Help", 0},
    {1, "About", IDC_STARTABOUT},
};
} // namespace

extern const MenuTemplate MENU_START = {IDM_START, items, int(sizeof items / sizeof items[0])};
