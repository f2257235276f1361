/*
 * Lays out the pile tool as a child panel. On the left are a section-type combo box with a sketch,
 * four dimension rows, combo boxes for the friction and bearing factors, and Calculate and table
 * buttons; a plot fills the right. The four dimension labels start with empty captions.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
// Each IDF_PILEDIMLABELn pairs with IDF_PILEDIMn on a row about 15 units below the previous one,
// and F13.3 matches the three-decimal defaults. The plot starts at x 170, to the right of the 4 to
// 162 column, and it alone carries OptStretch.
const FieldTemplate fields[] = {
    {1127, KindGroup, 4, 2, 158, 81, "Cross Section"},
    {1126, KindLabel, 78, 13, 43, 10, "Section Type"},
    {IDF_PILESECTIONTYPE, KindComboBox, 78, 24, 64, 13, nullptr},
    {IDF_PILESKETCH, KindGraphics, 9, 13, 65, 65, nullptr},
    {1039, KindGroup, 4, 91, 158, 74, "Section Properties"},
    {IDF_PILEDIMLABEL1, KindLabel, 10, 100, 95, 12, ""},
    {IDF_PILEDIM1, KindDouble, 108, 99, 50, 12, "1.200", "(F13.3)", 0, 0},
    {IDF_PILEDIMLABEL2, KindLabel, 10, 116, 95, 12, ""},
    {IDF_PILEDIM2, KindDouble, 108, 115, 50, 12, "1.000", "(F13.3)", 0, 0},
    {IDF_PILEDIMLABEL3, KindLabel, 10, 131, 95, 12, ""},
    {IDF_PILEDIM3, KindDouble, 108, 130, 50, 12, "1.000", "(F13.3)", 0, 0},
    {IDF_PILEDIMLABEL4, KindLabel, 10, 146, 95, 12, ""},
    {IDF_PILEDIM4, KindDouble, 108, 145, 50, 12, "1.000", "(F13.3)", 0, 0},
    {1041, KindGroup, 4, 173, 158, 41, "Friction Coefficient, alpha"},
    {1070, KindLabel, 10, 186, 76, 8, "Category Selection:"},
    {IDF_PILECATEGORY, KindComboBox, 10, 197, 148, 13, nullptr},
    {1042, KindGroup, 4, 223, 158, 42, "Bearing Capacity Factor, kc"},
    {1072, KindLabel, 10, 235, 75, 8, "Group Selection:"},
    {IDF_PILEKCGROUP, KindComboBox, 10, 247, 148, 13, nullptr},
    {IDF_PILECALCULATE, KindButton, 4, 281, 158, 14, "Calculate Pile Capacity", nullptr, 0, 0,
     OptDefault},
    {IDF_PILETABLE, KindButton, 4, 303, 158, 14, "Tabulated Results"},
    {IDF_PILEPLOT, KindGraphics, 170, 5, 605, 360, nullptr, nullptr, 0, 0, OptStretch},
};
} // namespace

// An empty title goes with StyleChild here, as in the other tool panels.
extern const DialogTemplate DIALOG_PILETOOL = {
    IDD_PILETOOL, "", 779, 368, StyleChild, fields, int(sizeof fields / sizeof fields[0])};
