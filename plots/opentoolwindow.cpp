/*
 * Opens a tool window around a page, with the selected record's name in the title when RECORD is
 * set. A record number outside 1..CPTFILENUM refuses the opening. Otherwise any window already
 * hosting the dialog closes first, then the new one opens with its page selected.
 */
#include "plots/opentoolwindow.h"
#include "data/variables.h"
#include "plots/recordtitle.h"
#include "plots/selectedrecord.h"
#include "ui/dialog.h"
#include "ui/window.h"

bool OPENTOOLWINDOW(const std::string &TITLE, int DIALOG, int MENU, int TOOLBAR, bool RECORD) {
    std::string title = TITLE;
    if (RECORD) {
        const int NUM = SELECTEDRECORD();
        if (NUM < 1 || NUM > CPTFILENUM) return false;
        title = RECORDTITLE(TITLE, NUM);
    }
    // One page per dialog id: a second opening replaces the window.
    if (const int open = WindowOfDialog(DIALOG)) WindowCloseChild(open);
    WindowOpenChild(title, DIALOG, MENU, TOOLBAR);
    WDialogSelect(DIALOG);
    return true;
}
