#include "programwindows.h"
#include "app/initialisevariables.h"
#include "app/newproject.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/kit.h"
#include "ui/window.h"

void StartProgramWindows() {
    static bool opened = false;
    INITIALISEVARIABLES();
    KitInit();
    CommonDialogsScripted(true);
    if (!opened) WindowOpen(39, 1366, 768, IDM_START, "TERVOX");
    opened = true;
    NEWPROJECT();
}
