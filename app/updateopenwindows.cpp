/*
 * Calls the follow hook of each WINDOWS row that has one, then restores the dialog and window that
 * were current before.
 */
#include "app/updateopenwindows.h"
#include "app/routetables.h"
#include "ui/dialog.h"
#include "ui/window.h"

void UPDATEOPENWINDOWS() {
    const int dialog = WDialogCurrent();
    const int window = WindowCurrent();
    for (const WindowRecord &w : WINDOWS)
        if (w.follow) w.follow();
    WindowMakeCurrent(window);
    WDialogSelect(dialog);
}
