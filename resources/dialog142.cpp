/*
 * Lays out the Option page of the project tabs. It has eight labelled number fields for site and
 * cone settings, an averaging combo box in a second group, a check box for level-based plots and
 * an Apply button.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
// The rows step down by 12 from y 13 to 97. Labels end at 134, and fields run from 136 to 192,
// inside the group's right edge at 196. IDF_NKT alone fills the two slots after the format, with 1
// and 50; the drill-out field writes 0 and 0 there explicitly.
const FieldTemplate fields[] = {
    {1012, KindGroup, 4, 2, 192, 109, "General Properties"},
    {1041, KindLabel, 10, 14, 124, 10, "Ground Surface Level (m)"},
    {IDF_SURFACELEVEL, KindDouble, 136, 13, 56, 11, "0"},
    {1043, KindLabel, 10, 26, 124, 10, "Groundwater Depth (m)"},
    {IDF_WATERDEPTH, KindDouble, 136, 25, 56, 11, "0"},
    {1045, KindLabel, 10, 38, 124, 10, "Water Unit Weight (kN/m^3)"},
    {IDF_GAMMAWATER, KindDouble, 136, 37, 56, 11, "9.81"},
    {1048, KindLabel, 10, 50, 124, 10, "Soil Unit Weight (kN/m^3)"},
    {IDF_GAMMASOIL, KindDouble, 136, 49, 56, 11, "19"},
    {1050, KindLabel, 10, 62, 124, 10, "Cone Area Ratio"},
    {IDF_ARF, KindDouble, 136, 61, 56, 11, "0.8"},
    {1052, KindLabel, 10, 74, 124, 10, "Atmosphere Pressure, Pa (kPa)"},
    {IDF_PAPRESSURE, KindDouble, 136, 73, 56, 11, "100"},
    {1161, KindLabel, 10, 86, 124, 10, "Cone Factor, Nkt"},
    {IDF_NKT, KindDouble, 136, 85, 56, 11, "14", nullptr, 1, 50},
    {1162, KindLabel, 10, 98, 124, 10, "Drill Out Depth (m)"},
    {IDF_DRILLOUTDEPTH, KindDouble, 136, 97, 56, 11, "0", nullptr, 0, 0},
    {1039, KindGroup, 4, 113, 192, 28, "Data Averaging Setting"},
    {1040, KindLabel, 10, 126, 124, 10, "Averaging Interval for qc Value"},
    {IDF_AVERAGEOPTION, KindComboBox, 136, 125, 56, 12, nullptr},
    {IDF_PLOTINLEVEL, KindCheckBox, 6, 146, 134, 12, "Using Levels in Graphic Plots"},
    {IDF_APPLYSETTINGS, KindButton, 146, 145, 50, 14, "Apply"},
};
} // namespace

// The height of 162 leaves room under the Apply button, which ends at 159.
extern const DialogTemplate DIALOG_RECORDSETTINGS = {IDD_RECORDSETTINGS,
                                                     "Option",
                                                     200,
                                                     162,
                                                     StyleChild,
                                                     fields,
                                                     int(sizeof fields / sizeof fields[0])};
