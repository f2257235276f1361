#include "app/asktosavechanges.h"
#include "app/projectfiledigest.h"
#include "app/save.h"
#include "data/variables.h"
#include "ui/commondialog.h"

#include <string>

bool ASKTOSAVECHANGES() {
    // Without a record there is nothing Save would keep.
    if (CPTFILENUM == 0 || PROJECTFILEDIGEST() == SAVEDPROJECTDIGEST) return true;
    // The project as the title names it: its path, or the program's name before it has one.
    std::string name = PROJECTPATH.blank() ? "TERVOX" : PROJECTPATH.str();
    int answer =
        WMessageBox(MessageYesNoCancel, IconQuestion, 1, "Save changes to " + name + "?", "TERVOX");
    if (answer == CommonDeclined) return true;
    if (answer != CommonConfirmed) return false;
    return SAVE(0);
}
