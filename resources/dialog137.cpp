#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
const FieldTemplate fields[] = {
    {IDF_RECORDLIST, KindList, 0, 0, 138, 150, nullptr, nullptr, 0, 0, OptStretch},
    {IDF_ADDCPT, KindButton, 141, 4, 58, 16, "Add CPT", nullptr, 0, 0, OptAnchorRight},
    {IDF_REMOVECPT, KindButton, 141, 24, 58, 16, "Remove CPT", nullptr, 0, 0, OptAnchorRight},
    {IDF_EDITCPT, KindButton, 141, 44, 58, 16, "Edit CPT", nullptr, 0, 0, OptAnchorRight},
    {IDF_DISPLAYCPT, KindButton, 141, 64, 58, 16, "Display CPT", nullptr, 0, 0, OptAnchorRight},
};
} // namespace

extern const DialogTemplate DIALOG_RECORDLIST = {
    IDD_RECORDLIST, "File", 200, 150, StyleChild, fields, int(sizeof fields / sizeof fields[0])};
