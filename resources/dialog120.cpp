#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
// Column template 119: every column of the table takes its first definition.
const GridColumn columns[] = {
    {ColumnDouble, 50, "Depth (m)", "(F10.2)"},
};
const FieldTemplate fields[] = {
    {IDF_PILERESULTSGRID, KindGrid, 5, 5, 693, 294, nullptr, nullptr, 0, 10000, OptStretch, nullptr,
     0, nullptr, columns, int(sizeof columns / sizeof columns[0])},
};
} // namespace

extern const DialogTemplate DIALOG_PILERESULTS = {
    IDD_PILERESULTS, "Pile Capacity Analysis Results",     703, 302, StyleCloseBox,
    fields,          int(sizeof fields / sizeof fields[0])};
