/*
 * Lays out the multi-record plot dialog. On the left are a parameter combo box and a stretching
 * plot; next comes a two-column record grid with a select check box. On the right, a group holds
 * the line settings for the chosen record, with buttons below it. Every field right of the plot
 * carries OptAnchorRight, and Apply and OK also carry OptAnchorBottom.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
// Column template 151.
const GridColumn columns[] = {
    {ColumnText, 150, "CPT Record", nullptr},
    {ColumnCheckBox, 40, "Select", nullptr},
};
// The grid's columns take 150 plus 40, 190, of its 227 width. The colour swatch sits on the Line
// Color row between the label and the Color button. Thickness starts at "1" with the pair 1, 20.
// Min and Max use F13.4 to match their 0.0000 defaults.
const FieldTemplate fields[] = {
    {1019, KindLabel, 4, 6, 117, 8, "CPT Results Plot Selection"},
    {IDF_MULTIPARAMETER, KindComboBox, 136, 4, 200, 13, nullptr},
    {IDF_MULTIPLOT, KindGraphics, 4, 24, 370, 354, nullptr, nullptr, 0, 0, OptStretch},
    {IDF_MULTIGRID, KindGrid, 380, 24, 227, 354, nullptr, nullptr, 0, 10000,
     OptStretchH | OptAnchorRight, nullptr, 0, nullptr, columns,
     int(sizeof columns / sizeof columns[0])},
    {1012, KindGroup, 614, 1, 232, 110, "Plot Setting", nullptr, 0, 0, OptAnchorRight},
    {1022, KindLabel, 621, 15, 50, 8, "CPT Name", nullptr, 0, 0, OptAnchorRight},
    {IDF_MULTIRECORD, KindComboBox, 673, 13, 171, 13, nullptr, nullptr, 0, 0,
     OptAnchorRight | OptShortenItems},
    {1009, KindLabel, 621, 31, 50, 8, "Line Color", nullptr, 0, 0, OptAnchorRight},
    {IDF_MULTISWATCH, KindColour, 673, 31, 40, 8, nullptr, nullptr, 0, 0, OptAnchorRight},
    {IDF_MULTICOLOUR, KindButton, 724, 29, 30, 12, "Color", nullptr, 0, 0, OptAnchorRight},
    {1010, KindLabel, 621, 45, 50, 8, "Line Thickness", nullptr, 0, 0, OptAnchorRight},
    {IDF_MULTITHICKNESS, KindSpin, 673, 43, 40, 12, "1", nullptr, 1, 20, OptAnchorRight},
    {1025, KindLabel, 621, 61, 50, 8, "Line Type", nullptr, 0, 0, OptAnchorRight},
    {IDF_MULTILINETYPE, KindComboBox, 673, 59, 82, 13, nullptr, nullptr, 0, 0, OptAnchorRight},
    {1011, KindLabel, 621, 78, 50, 8, "Min Value", nullptr, 0, 0, OptAnchorRight},
    {IDF_MULTIMIN, KindDouble, 673, 76, 60, 12, "0.0000", "(F13.4)", 0, 0, OptAnchorRight},
    {1015, KindLabel, 621, 95, 50, 8, "Max Value", nullptr, 0, 0, OptAnchorRight},
    {IDF_MULTIMAX, KindDouble, 673, 93, 60, 14, "0.0000", "(F13.4)", 0, 0, OptAnchorRight},
    {IDF_MULTICUSTOMERDATA, KindButton, 615, 121, 230, 14, "Customer Data", nullptr, 0, 0,
     OptAnchorRight},
    {IDF_MULTISELECTALL, KindButton, 620, 146, 50, 14, "Select all", nullptr, 0, 0, OptAnchorRight},
    {IDF_MULTISELECTNONE, KindButton, 791, 146, 50, 14, "Select none", nullptr, 0, 0,
     OptAnchorRight},
    {IDF_MULTIAPPLY, KindButton, 756, 363, 40, 14, "Apply", nullptr, 0, 0,
     OptDefault | OptAnchorRight | OptAnchorBottom},
    {IDF_MULTIOK, KindButton, 803, 363, 40, 14, "OK", nullptr, 0, 0,
     OptAnchorRight | OptAnchorBottom},
};
} // namespace

// The right-hand group ends at 614 plus 232, 846, and the buttons end at y 377, inside the 850 by
// 382 size.
extern const DialogTemplate DIALOG_MULTIPLOT = {
    IDD_MULTIPLOT, "Plots for multiple CPT records",     850, 382, StyleCloseBox,
    fields,        int(sizeof fields / sizeof fields[0])};
