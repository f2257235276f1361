#include "app/getrecenttervoxfilesfromregistry.h"
#include "app/recentfileskey.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "ui/menu.h"
#include "ui/system.h"
#include "ui/trace.h"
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

void GETRECENTTERVOXFILESFROMREGISTRY() {
    int n = 0;
    for (int k = 1; k <= 4; ++k) {
        std::string value;
        if (IOsRegistryGet(RECENTFILESKEY, RECENTFILEVALUE(k), value) < 0)
            IOsRegistryPut(RECENTFILESKEY, RECENTFILEVALUE(k), "");
        else
            ++n;
        RECENTFILES(k).set(value);
        DebugTraceText(RECENTFILES(k).str());
        DebugTraceInteger("NRecent", n);
    }
    // The items belong to the main window's menu bar, whichever window is current.
    WindowMakeCurrent(0);
    // The submenu heading has no command id of its own: its items stand for it.
    for (int k = 1; k <= 4; ++k)
        WMenuSetState(items[k - 1], MenuGreyed, n > 0 ? 1 : 0);
    for (int k = 1; k <= n; ++k) {
        WMenuSetString(items[k - 1],
                       "&" + std::to_string(k) + " " + MenuPath(RECENTFILES(k).str()));
        WMenuSetState(items[k - 1], MenuChecked, k == 1 ? 1 : 0);
    }
}
