#include "app/save.h"
#include "app/getrecenttervoxfilesfromregistry.h"
#include "app/projectfilter.h"
#include "app/putrecenttervoxfilestoregistry.h"
#include "app/savemycptinputbinaryfile.h"
#include "app/setprojecttitle.h"
#include "data/variables.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"

#include <string>

namespace {

// The file to write: the project path, or the one the save picker returns; false when the
// picker was cancelled.
bool ChooseFile(int mode, Name &path) {
    path = PROJECTPATH;
    if (!PROJECTPATH.blank() && mode == 0) return true;
    std::string name = PROJECTPATH.str();
    WSelectFile(PROJECTFILTER,
                SelectFileSave | SelectFileAskReplace | SelectFileAnyName | SelectFileFollow, name,
                "Save file");
    if (DialogInfo(InfoCommonExit) != CommonConfirmed) return false;
    path.set(name);
    return true;
}

} // namespace

void SAVE(int mode) {
    Name path;
    if (ChooseFile(mode, path)) {
        std::string problem;
        if (!SAVEMYCPTINPUTBINARYFILE(path, problem)) {
            WMessageBox(MessageOk, IconExclamation, 1,
                        "The project was not saved to " + path.str() + ": " + problem + ".",
                        "TERVOX");
            return;
        }
        PROJECTPATH = path;
        PUTRECENTTERVOXFILESTOREGISTRY(PROJECTPATH);
        GETRECENTTERVOXFILESFROMREGISTRY();
    }
    SETPROJECTTITLE();
}
