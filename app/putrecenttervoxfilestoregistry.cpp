/*
 * Reloads the four recent-file entries from the registry, moves path to the front and writes all
 * four back.
 */
#include "app/putrecenttervoxfilestoregistry.h"
#include "app/recentfileskey.h"
#include "ui/system.h"
#include "ui/trace.h"

#include <string>

void PUTRECENTTERVOXFILESTOREGISTRY(const PathName &path) {
    if (path.blank()) return;
    DebugTraceInteger("NRecent", 4);
    for (int k = 1; k <= 4; ++k) {
        std::string value;
        // A failed read leaves that entry blank.
        if (IOsRegistryGet(RECENTFILESKEY, RECENTFILEVALUE(k), value) < 0) value.clear();
        RECENTFILES(k).set(value);
    }
    // The first equal entry moves to the front; without one, the oldest entry drops out.
    int found = 4;
    for (int k = 1; k <= 4; ++k)
        if (RECENTFILES(k).str() == path.str()) {
            found = k;
            break;
        }
    for (int k = found; k > 1; --k)
        RECENTFILES(k) = RECENTFILES(k - 1);
    RECENTFILES(1) = path;
    for (int k = 1; k <= 4; ++k)
        IOsRegistryPut(RECENTFILESKEY, RECENTFILEVALUE(k), RECENTFILES(k).str());
}
