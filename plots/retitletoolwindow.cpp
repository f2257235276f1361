/*
 * Sets the title of the window that hosts a dialog page to include the selected record's name.
 */
#include "plots/retitletoolwindow.h"
#include "plots/recordtitle.h"
#include "plots/selectedrecord.h"
#include "ui/window.h"

bool RETITLETOOLWINDOW(const std::string &TITLE, int DIALOG) {
    const int window = WindowOfDialog(DIALOG);
    if (!window) return false;
    // The previously current window is made current again afterwards, so later window calls act
    // where they did before.
    const int current = WindowCurrent();
    WindowMakeCurrent(window);
    WindowTitle(RECORDTITLE(TITLE, SELECTEDRECORD()));
    WindowMakeCurrent(current);
    return true;
}
