/*
 * Lays out the pile capacity options dialog as two columns of framed groups. The left column holds
 * the partial factors and the pile head depth; the right holds the settlement inputs and the
 * unsupported length. Apply and OK sit under both columns. The decimal count in each number
 * field's default text matches its format.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
// Each format gives a width and a decimal count, so F15.2 leaves room for the modulus default
// 32800000.00, which is eleven characters, where F10.2 allows only ten. The right-hand labels end
// at 240 plus 116, 356, just short of their fields at 362. IDF_FACTORTOTALLABEL is the only
// left-hand label with a named id rather than a plain number.
const FieldTemplate fields[] = {
    {1012, KindGroup, 4, 4, 225, 97, "Pile Capacity Design Approach Setting"},
    {1008, KindLabel, 9, 19, 62, 8, "Design Approach"},
    {IDF_DESIGNAPPROACH, KindComboBox, 86, 17, 136, 13, nullptr},
    {1009, KindLabel, 9, 41, 130, 8, "Partial Factor for Shaft Resistance, Fs"},
    {IDF_FACTORSHAFT, KindDouble, 143, 38, 80, 13, "1.50", "(F10.2)"},
    {1010, KindLabel, 9, 57, 130, 8, "Partial Factor for Base Resistance, Fb"},
    {IDF_FACTORBASE, KindDouble, 143, 55, 80, 13, "3.00", "(F10.2)"},
    {IDF_FACTORTOTALLABEL, KindLabel, 9, 73, 130, 8, "Partial Factor for Total Resistance, Ft"},
    {IDF_FACTORTOTAL, KindDouble, 143, 72, 80, 13, "2.00", "(F10.2)"},
    {1040, KindGroup, 4, 106, 225, 30, "Pile Head Position"},
    {1070, KindLabel, 9, 118, 127, 8, "Distance below the ground surface (m)"},
    {IDF_PILEHEADDEPTH, KindDouble, 143, 116, 80, 13, "0.00", "(F10.2)"},
    {1039, KindGroup, 235, 4, 212, 98, "Pile Settlement Analysis Option - Fleming's Approach"},
    {1019, KindLabel, 240, 20, 116, 8, "Dimensionless Flexibility Factor, Ms", nullptr, 0, 0,
     OptRightAlign},
    {IDF_PILEMS, KindDouble, 362, 17, 80, 13, "0.00000", "(F10.5)"},
    {1022, KindLabel, 240, 36, 116, 8, "Effective Length Coefficient, Ke", nullptr, 0, 0,
     OptRightAlign},
    {IDF_PILEKE, KindDouble, 362, 34, 80, 13, "0.00000", "(F10.5)"},
    {1025, KindLabel, 240, 53, 116, 8, "Soil stiffness at pile base, Eb (kPa)", nullptr, 0, 0,
     OptRightAlign},
    {IDF_PILEEB, KindDouble, 362, 51, 80, 13, "0.00", "(F15.2)"},
    {1026, KindLabel, 240, 69, 116, 8, "Pile length for settlement, L (m)", nullptr, 0, 0,
     OptRightAlign},
    {IDF_PILELENGTH, KindDouble, 362, 67, 80, 13, "0.00", "(F10.2)"},
    {1028, KindLabel, 240, 85, 116, 8, "Pile Elastic Modulus, E (kPa)", nullptr, 0, 0,
     OptRightAlign},
    {IDF_PILEMODULUS, KindDouble, 362, 83, 80, 13, "32800000.00", "(F15.2)"},
    {1016, KindGroup, 235, 106, 212, 30, "Unsupported Zone"},
    {1015, KindLabel, 240, 118, 105, 8, "Unsupported Pile Length (m)"},
    {IDF_UNSUPPORTEDLENGTH, KindDouble, 362, 116, 80, 13, "0.00", "(F10.2)"},
    {IDF_PILEOPTIONAPPLY, KindButton, 358, 143, 40, 14, "Apply", nullptr, 0, 0, OptDefault},
    {IDF_PILEOPTIONOK, KindButton, 406, 143, 40, 14, "OK"},
};
} // namespace

// The size 452 by 164 holds the right groups, which end at 235 plus 212, 447, and the buttons,
// which end at 143 plus 14, 157.
extern const DialogTemplate DIALOG_PILEOPTION = {
    IDD_PILEOPTION, "Pile Capacity Analysis Option",      452, 164, StyleCloseBox,
    fields,         int(sizeof fields / sizeof fields[0])};
