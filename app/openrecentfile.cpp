/*
 * Opens recent-file entry k; only after the open succeeds does it become the project path and move
 * to the list's front.
 */
#include "app/openrecentfile.h"
#include "app/getrecenttervoxfilesfromregistry.h"
#include "app/openmycptfile.h"
#include "app/putrecenttervoxfilestoregistry.h"
#include "app/setprojecttitle.h"
#include "data/variables.h"

void OPENRECENTFILE(int k) {
    if (RECENTFILES(k).blank()) return;
    PathName path = RECENTFILES(k);
    if (!OPENMYCPTFILE(path)) return;
    PROJECTPATH = path;
    PUTRECENTTERVOXFILESTOREGISTRY(PROJECTPATH);
    // Reread so the menu shows the list as it is now stored.
    GETRECENTTERVOXFILESFROMREGISTRY();
    SETPROJECTTITLE();
}
