/*
 * Reads the three choice lists of the pile tool page, then checks each dimension row of the chosen
 * type against its limits and stops at the first refusal.
 */
#include "pile/readpilepage.h"
#include "data/variables.h"
#include "pile/pilesectionlimits.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

std::string READPILEPAGE(PilePage &PAGE) {
    WDialogSelect(IDD_PILETOOL);
    WDialogGetOption(IDF_PILECATEGORY, PAGE.category);
    WDialogGetOption(IDF_PILEKCGROUP, PAGE.group);
    WDialogGetOption(IDF_PILESECTIONTYPE, PAGE.section);
    // A list without a choice keeps the stored section type, as the calculation does.
    const int type = PAGE.section >= 1 ? PAGE.section : PILESECTIONTYPE;
    // An unknown type has no row table, so the page is accepted and its dimensions are left as
    // they were.
    if (type < 1 || type > PILESECTIONTYPES) return std::string();
    for (int r = 0; r < 4; ++r) {
        const FieldLimits &row = PILESECTIONLIMITS[type - 1][r];
        // A hidden row is skipped and its dimension keeps its earlier value; a pipe's inside
        // diameter may be read as 0.
        if (!row.label) continue;
        std::string refusal = WDialogReadDouble(row, PAGE.dimension[r]);
        if (!refusal.empty()) return refusal;
    }
    return std::string();
}
