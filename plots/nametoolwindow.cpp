/*
 * Retitles the window hosting DIALOG and does nothing when there is none. It makes that window
 * current only for the title call, then restores the dialog and window current on entry.
 */
#include "plots/nametoolwindow.h"
#include "plots/recordtitle.h"
#include "plots/selectedrecord.h"
#include "ui/dialog.h"
#include "ui/window.h"

void NAMETOOLWINDOW(int DIALOG, const std::string &TITLE) {
    const int window = WindowOfDialog(DIALOG);
    if (!window) return;
    const int dialog = WDialogCurrent(), current = WindowCurrent();
    const int NUM = SELECTEDRECORD();
    WDialogSelect(dialog);
    WindowMakeCurrent(window);
    WindowTitle(RECORDTITLE(TITLE, NUM));
    WindowMakeCurrent(current);
}
