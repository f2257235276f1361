/*
 * Lays out the File page: a stretching record list with four CPT buttons anchored to its right.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
// The buttons start at 149, right of the list's 145, and end at 199, inside the width of 200. They
// step down by 20 with height 16.
const FieldTemplate fields[] = {
    {IDF_RECORDLIST, KindList, 0, 0, 145, 150, nullptr, nullptr, 0, 0, OptStretch},
    {IDF_ADDCPT, KindButton, 149, 4, 50, 16, "Add CPT", nullptr, 0, 0, OptAnchorRight},
    {IDF_REMOVECPT, KindButton, 149, 24, 50, 16, "Remove CPT", nullptr, 0, 0, OptAnchorRight},
    {IDF_EDITCPT, KindButton, 149, 44, 50, 16, "Edit CPT", nullptr, 0, 0, OptAnchorRight},
    {IDF_DISPLAYCPT, KindButton, 149, 64, 50, 16, "Display CPT", nullptr, 0, 0, OptAnchorRight},
};
} // namespace

extern const DialogTemplate DIALOG_RECORDLIST = {
    IDD_RECORDLIST, "File", 200, 150, StyleChild, fields, int(sizeof fields / sizeof fields[0])};
