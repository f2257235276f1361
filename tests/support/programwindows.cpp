/*
 * Resets the variables, starts the toolkit with scripted common dialogs, opens the main window
 * only when none exists, then starts a new project.
 */
#include "programwindows.h"
#include "app/initialisevariables.h"
#include "app/newproject.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/kit.h"
#include "ui/uistate.h"
#include "ui/window.h"

void StartProgramWindows() {
    INITIALISEVARIABLES();
    KitInit();
    CommonDialogsScripted(true);
    if (!UiMainWindow()) WindowOpen(39, 1366, 768, IDM_START, "TERVOX");
    NEWPROJECT();
}
