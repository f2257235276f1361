#include "app/save.h"
#include "app/getrecenttervoxfilesfromregistry.h"
#include "app/projectfiledigest.h"
#include "app/projectfilter.h"
#include "app/putrecenttervoxfilestoregistry.h"
#include "app/savemycptinputbinaryfile.h"
#include "app/setprojecttitle.h"
#include "data/variables.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/numbers.h"

#include <string>

namespace {

// The file to write: the project path, or the one the save picker returns; false when the
// picker was cancelled.
bool ChooseFile(int mode, std::string &name) {
    name = PROJECTPATH.str();
    if (!PROJECTPATH.blank() && mode == 0) return true;
    WSelectFile(PROJECTFILTER,
                SelectFileSave | SelectFileAskReplace | SelectFileAnyName | SelectFileFollow, name,
                "Save file");
    return DialogInfo(InfoCommonExit) == CommonConfirmed;
}

bool Refuse(const std::string &name, const std::string &problem) {
    WMessageBox(MessageOk, IconExclamation, 1,
                "The project was not saved to " + name + ": " + problem + ".", "TERVOX");
    return false;
}

bool Write(const std::string &name) {
    // A path cut short to fit would write another file than the one chosen.
    if (name.size() > size_t(PathName::size()))
        return Refuse(name, "its path is longer than " + IntegerToString(PathName::size()) +
                                " characters");
    PathName path;
    path.set(name);
    std::string problem;
    if (!SAVEMYCPTINPUTBINARYFILE(path, problem)) return Refuse(name, problem);
    PROJECTPATH = path;
    SAVEDPROJECTDIGEST = PROJECTFILEDIGEST();
    PUTRECENTTERVOXFILESTOREGISTRY(PROJECTPATH);
    GETRECENTTERVOXFILESFROMREGISTRY();
    return true;
}

} // namespace

bool SAVE(int mode) {
    std::string name;
    bool saved = ChooseFile(mode, name);
    if (saved && !Write(name)) return false;
    SETPROJECTTITLE();
    return saved;
}
