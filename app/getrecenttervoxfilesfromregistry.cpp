/*
 * Loads the four recent-file slots from the registry into RECENTFILES, writing an empty value for
 * any entry whose read returns a negative status. It then shows the list and sets the greyed state
 * of the four menu items from the count of entries that were read.
 */
#include "app/getrecenttervoxfilesfromregistry.h"
#include "app/recentfileskey.h"
#include "app/showrecentfiles.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "ui/menu.h"
#include "ui/system.h"
#include "ui/trace.h"

#include <string>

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
    SHOWRECENTFILES();
    // The submenu heading has no command id of its own: its items stand for it.
    for (int k : {IDC_RECENT1, IDC_RECENT2, IDC_RECENT3, IDC_RECENT4})
        WMenuSetState(k, MenuGreyed, n > 0 ? 1 : 0);
}
