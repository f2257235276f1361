/*
 * Lays out the liquefaction tool as a child panel. It has a method combo box, three analysis
 * inputs, three radio buttons for flat ground, embankment or excavation, and fill and cut inputs
 * below them. Calculate and table buttons follow, and a stretching plot fills the right.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
// The labels are wider and taller than the numbers alone would need, for their captions to fit.
// Number fields without a format of their own show five significant digits.
constexpr const char *G5 = "(G12.5)";
// The defaults are written to fit their formats: 7.5000, 1.0000 and 20.000 each have the five
// significant digits of G5, and 0.080 and 2.600 have the three decimals of F8.3. Like their
// fields, the fill and cut labels have IDF_ ids, unlike the numbered labels above them.
const FieldTemplate fields[] = {
    {1127, KindGroup, 4, 2, 155, 34, "Liquefaction Analysis Method"},
    {IDF_LIQMETHOD, KindComboBox, 8, 14, 146, 14, nullptr},
    {1039, KindGroup, 4, 42, 155, 65, "Liquefaction Analysis Properties"},
    {1055, KindLabel, 9, 57, 94, 10, "Earthquake Magnitude, M"},
    {IDF_LIQMAGNITUDE, KindDouble, 104, 54, 50, 14, "7.5000", G5},
    {1058, KindLabel, 9, 73, 94, 10, "Maximum Acceleration (g)"},
    {IDF_LIQAMAX, KindDouble, 104, 70, 50, 14, "0.080", "(F8.3)"},
    {1062, KindLabel, 9, 89, 94, 10, "Default Ic Value"},
    {IDF_LIQDEFAULTIC, KindDouble, 104, 86, 50, 14, "2.600", "(F8.3)"},
    {1040, KindGroup, 4, 111, 155, 107, "Liquefaction Analysis Option"},
    {IDF_LIQFLATGROUND, KindRadio, 7, 119, 105, 14, "Flat Ground"},
    {IDF_LIQEMBANKMENT, KindRadio, 7, 131, 114, 14, "Embankment Filling"},
    {IDF_LIQEXCAVATION, KindRadio, 7, 144, 107, 14, "Excavation"},
    {IDF_LIQFILLHEIGHTLABEL, KindLabel, 8, 170, 85, 8, "Fill Height (m)"},
    {IDF_LIQFILLHEIGHT, KindDouble, 103, 167, 50, 14, "1.0000", G5},
    {IDF_LIQFILLGAMMALABEL, KindLabel, 8, 186, 85, 8, "Fill Unit Weight (kN/m^3)"},
    {IDF_LIQFILLGAMMA, KindDouble, 103, 183, 50, 14, "20.000", G5},
    {IDF_LIQCUTDEPTHLABEL, KindLabel, 8, 202, 85, 8, "Excavation Depth (m)"},
    {IDF_LIQCUTDEPTH, KindDouble, 103, 199, 50, 14, "1.0000", G5},
    {IDF_LIQCALCULATE, KindButton, 4, 228, 155, 14, "Calculate Liquefaction", nullptr, 0, 0,
     OptDefault},
    {IDF_LIQTABLE, KindButton, 4, 250, 155, 14, "Tabulated Liquefaction Results"},
    {IDF_CYCLICPLOT, KindGraphics, 164, 5, 620, 360, nullptr, nullptr, 0, 0, OptStretch},
};
} // namespace

// The height of 370 holds the plot, which ends at 5 plus 360, 365.
extern const DialogTemplate DIALOG_CYCLICTOOL = {
    IDD_CYCLICTOOL, "", 789, 370, StyleChild, fields, int(sizeof fields / sizeof fields[0])};
