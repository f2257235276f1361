#include "app/openmycptfile.h"
#include "app/calculatedisplaycptdata.h"
#include "app/loadcptoptiondialog.h"
#include "app/loadmaingui.h"
#include "app/openmycptinputbinaryfile.h"
#include "app/projectfiledigest.h"
#include "app/putrecordlist.h"
#include "app/setrecordcontrolstates.h"
#include "liquefaction/displayliquefactioninputs.h"
#include "plots/plotcptdatatab1.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/window.h"

#include <string>

bool OPENMYCPTFILE(const PathName &INPUTFILENAME0) {
    std::string problem;
    if (!OPENMYCPTINPUTBINARYFILE(INPUTFILENAME0, problem)) {
        WMessageBox(MessageOk, IconExclamation, 1,
                    "The project file " + INPUTFILENAME0.str() + " was not opened: " + problem +
                        ".",
                    "TERVOX");
        return false;
    }
    LOADMAINGUI();
    PUTRECORDLIST(CPTFILENUM);
    SETRECORDCONTROLSTATES();
    // An open cyclic tool recalculates from its page: the page shows the project's settings.
    if (WindowOfDialog(IDD_CYCLICTOOL)) DISPLAYLIQUEFACTIONINPUTS();
    CALCULATEDISPLAYCPTDATA(CPTFILENUM);
    LOADCPTOPTIONDIALOG();
    PLOTCPTDATATAB1();
    // Taken after the last record's settings became the working ones, as Save would write them.
    SAVEDPROJECTDIGEST = PROJECTFILEDIGEST();
    return true;
}
