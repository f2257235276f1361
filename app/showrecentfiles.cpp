#include "app/showrecentfiles.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "ui/menu.h"
#include "ui/window.h"

#include <string>

namespace {
constexpr int items[] = {IDC_RECENT1, IDC_RECENT2, IDC_RECENT3, IDC_RECENT4};

// A long path would make the menu wider than the screen: its middle gives way to "...",
// keeping the start of the folder and the file's name. The entry opens the whole path.
std::string MenuPath(const std::string &path) {
    constexpr size_t HEAD = 30, TAIL = 47;
    if (path.size() <= HEAD + 3 + TAIL) return path;
    return path.substr(0, HEAD) + "..." + path.substr(path.size() - TAIL);
}
} // namespace

void SHOWRECENTFILES() {
    // The items belong to the main window's menu bar, whichever window is current.
    WindowMakeCurrent(0);
    for (int k = 1; k <= 4; ++k) {
        const bool held = !RECENTFILES(k).blank();
        WMenuSetString(items[k - 1],
                       held ? "&" + std::to_string(k) + " " + MenuPath(RECENTFILES(k).str())
                            : "empty");
        WMenuSetState(items[k - 1], MenuChecked, k == 1 && held ? 1 : 0);
    }
}
