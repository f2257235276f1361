#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
const FieldTemplate fields[] = {
    {1012, KindGroup, 4, 4, 250, 98, "Pile Capacity Design Approach Setting"},
    {1008, KindLabel, 9, 22, 90, 10, "Design Approach"},
    {IDF_DESIGNAPPROACH, KindComboBox, 100, 20, 148, 13, nullptr},
    {1009, KindLabel, 9, 42, 165, 10, "Partial Factor for Shaft Resistance, Fs"},
    {IDF_FACTORSHAFT, KindDouble, 178, 40, 70, 13, "1.50", "(F10.2)"},
    {1010, KindLabel, 9, 60, 165, 10, "Partial Factor for Base Resistance, Fb"},
    {IDF_FACTORBASE, KindDouble, 178, 58, 70, 13, "3.00", "(F10.2)"},
    {IDF_FACTORTOTALLABEL, KindLabel, 9, 78, 165, 10, "Partial Factor for Total Resistance, Ft"},
    {IDF_FACTORTOTAL, KindDouble, 178, 76, 70, 13, "2.00", "(F10.2)"},
    {1040, KindGroup, 4, 108, 250, 34, "Pile Head Position"},
    {1070, KindLabel, 9, 125, 165, 10, "Distance below the ground surface (m)"},
    {IDF_PILEHEADDEPTH, KindDouble, 178, 123, 70, 13, "0.00", "(F10.2)"},
    {1039, KindGroup, 260, 4, 272, 98, "Pile Settlement Analysis Option - Fleming's Approach"},
    {1019, KindLabel, 265, 22, 170, 10, "Dimensionless Flexibility Factor, Ms", nullptr, 0, 0,
     OptRightAlign},
    {IDF_PILEMS, KindDouble, 440, 20, 86, 13, "0.00000", "(F10.5)"},
    {1022, KindLabel, 265, 38, 170, 10, "Effective Length Coefficient, Ke", nullptr, 0, 0,
     OptRightAlign},
    {IDF_PILEKE, KindDouble, 440, 36, 86, 13, "0.00000", "(F10.5)"},
    {1025, KindLabel, 265, 54, 170, 10, "Soil stiffness at pile base, Eb (kPa)", nullptr, 0, 0,
     OptRightAlign},
    {IDF_PILEEB, KindDouble, 440, 52, 86, 13, "0.00", "(F15.2)"},
    {1026, KindLabel, 265, 70, 170, 10, "Pile length for settlement, L (m)", nullptr, 0, 0,
     OptRightAlign},
    {IDF_PILELENGTH, KindDouble, 440, 68, 86, 13, "0.00", "(F10.2)"},
    {1028, KindLabel, 265, 86, 170, 10, "Pile Elastic Modulus, E (kPa)", nullptr, 0, 0,
     OptRightAlign},
    {IDF_PILEMODULUS, KindDouble, 440, 84, 86, 13, "32800000.00", "(F15.2)"},
    {1016, KindGroup, 260, 108, 272, 34, "Unsupported Zone"},
    {1015, KindLabel, 265, 125, 165, 10, "Unsupported Pile Length (m)"},
    {IDF_UNSUPPORTEDLENGTH, KindDouble, 440, 123, 86, 13, "0.00", "(F10.2)"},
    {IDF_PILEOPTIONAPPLY, KindButton, 436, 150, 44, 14, "Apply", nullptr, 0, 0, OptDefault},
    {IDF_PILEOPTIONOK, KindButton, 488, 150, 44, 14, "OK"},
};
} // namespace

extern const DialogTemplate DIALOG_PILEOPTION = {
    IDD_PILEOPTION, "Pile Capacity Analysis Option",      536, 170, StyleCloseBox,
    fields,         int(sizeof fields / sizeof fields[0])};
