/*
 * Shows an OK-only warning box naming the file and the reason it could not be written.
 */
#include "plots/reportunwrittenfile.h"
#include "ui/commondialog.h"

void REPORTUNWRITTENFILE(const std::string &NAME, const std::string &PROBLEM) {
    WMessageBox(MessageOk, IconExclamation, 1,
                "The file " + NAME + " could not be written (" + PROBLEM + ").", "TERVOX");
}
