#pragma once
// Imports a sounding given as text (depth m, qc MPa, fs kPa, u2 kPa a line) through the
// import dialog, as the record "cpt", selected and loaded.
#include "app/importcptfile.h"
#include "app/opencptfile.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"

#include <fstream>

inline void ImportSounding(const char *text) {
    std::ofstream("cpt.txt", std::ios::binary) << text;
    CommonDialogQueueFile("cpt.txt");
    OPENCPTFILE(1);
    WDialogSelect(IDD_LOADCPTFILE);
    WDialogPutOption(IDF_FSUNIT, 2);
    WDialogPutOption(IDF_U2UNIT, 2);
    IMPORTCPTFILE();
}
