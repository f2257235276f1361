/*
 * Lets the user pick an existing project file and opens it. On success the path becomes the
 * project path and is written to the recent files in the registry.
 */
#include "app/open.h"
#include "app/getrecenttervoxfilesfromregistry.h"
#include "app/openmycptfile.h"
#include "app/projectfilter.h"
#include "app/putrecenttervoxfilestoregistry.h"
#include "app/setprojecttitle.h"
#include "data/variables.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/numbers.h"

#include <string>

void OPEN() {
    std::string name = PROJECTPATH.str();
    WSelectFile(PROJECTFILTER, SelectFileExisting, name, "Open file");
    // A cancelled dialog skips straight to refreshing the title.
    if (DialogInfo(InfoCommonExit) == CommonConfirmed) {
        // A path longer than PathName::size() characters is refused with a message, and nothing
        // changes.
        if (name.size() > size_t(PathName::size())) {
            WMessageBox(MessageOk, IconExclamation, 1,
                        "The project file " + name + " was not opened: its path is longer than " +
                            IntegerToString(PathName::size()) + " characters.",
                        "TERVOX");
            return;
        }
        PathName path;
        path.set(name);
        // A refused file leaves the project, its path and its title as they were.
        if (!OPENMYCPTFILE(path)) return;
        // PROJECTPATH changes only after the file was accepted.
        PROJECTPATH = path;
        PUTRECENTTERVOXFILESTOREGISTRY(PROJECTPATH);
        // Reads the list back from the registry after the opened path was written to it.
        GETRECENTTERVOXFILESFROMREGISTRY();
    }
    SETPROJECTTITLE();
}
