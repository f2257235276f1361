/*
 * Lays out a file-type choice dialog: five radio buttons for the CPT file format inside one group,
 * then a Next button marked OptDefault and a Cancel button.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
// The radio rows step down by 15 from y 20 with height 12, so the last one ends at 92. That is
// inside the group, which ends at 100, and above the buttons at 108.
const FieldTemplate fields[] = {
    {IDF_FILETYPEGROUP, KindGroup, 8, 6, 204, 94, "CPT Data File Type"},
    {IDF_FILETYPETXT, KindRadio, 18, 20, 186, 12, "Read data from text file (*.TXT)"},
    {IDF_FILETYPEDAT, KindRadio, 18, 35, 186, 12, "Read data from DAT file (*.DAT file)"},
    {IDF_FILETYPEGEF, KindRadio, 18, 50, 186, 12, "Read data from GEF file (*.GEF file)"},
    {IDF_FILETYPECSV, KindRadio, 18, 65, 186, 12, "Read data from CSV file (*.CSV file)"},
    {IDF_FILETYPECOR, KindRadio, 18, 80, 186, 12, "Read data from COR file (*.COR file)"},
    {IDF_FILETYPENEXT, KindButton, 98, 108, 54, 16, "Next", nullptr, 0, 0, OptDefault},
    {IDF_FILETYPECANCEL, KindButton, 158, 108, 54, 16, "Cancel"},
};
} // namespace

extern const DialogTemplate DIALOG_FILETYPE = {
    IDD_FILETYPE, "Select CPT file type to import the CPT data", 220, 132, StyleCloseBox,
    fields,       int(sizeof fields / sizeof fields[0])};
