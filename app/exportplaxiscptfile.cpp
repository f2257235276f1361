/*
 * Asks for confirmation, then for a save path starting from the last export name, and writes the
 * Plaxis CPT file. Cancelling either dialog stops the export, and a failed write is reported with
 * its problem text.
 */
#include "app/exportplaxiscptfile.h"
#include "app/saveasplaxiscptfile.h"
#include "data/variables.h"
#include "plots/reportunwrittenfile.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"

#include <string>

void EXPORTPLAXISCPTFILE() {
    WMessageBox(MessageOkCancel, IconInformation, 1,
                "The CPT file will be converted into a file format which is compatible with "
                "Plaxis soil layer input with CPT data. Please press 'OK' Button to continue or "
                "'Cancel' button to ignore.",
                "TERVOX");
    if (DialogInfo(InfoCommonExit) != CommonConfirmed) return;
    std::string name = EXPORTFILENAME.str();
    WSelectFile("Plaxis CPT file|*.CPT|",
                SelectFileSave | SelectFileAskReplace | SelectFileAnyName | SelectFileFollow, name,
                "Export to Plaxis CPT File");
    if (DialogInfo(InfoCommonExit) != CommonConfirmed) return;
    // The chosen name is kept before the write, so the next export offers it even if this write
    // fails.
    EXPORTFILENAME.set(name);
    std::string problem;
    if (!SAVEASPLAXISCPTFILE(name, problem)) REPORTUNWRITTENFILE(name, problem);
}
