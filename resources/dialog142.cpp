#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
const FieldTemplate fields[] = {
    {1012, KindGroup, 4, 2, 192, 118, "General Properties"},
    {1041, KindLabel, 10, 15, 124, 10, "Ground Surface Level (m)"},
    {IDF_SURFACELEVEL, KindDouble, 136, 14, 54, 12, "0.0000"},
    {1043, KindLabel, 10, 28, 124, 10, "Groundwater Depth (m)"},
    {IDF_WATERDEPTH, KindDouble, 136, 27, 54, 12, "0.0000"},
    {1045, KindLabel, 10, 41, 124, 10, "Water Unit Weight (kN/m^3)"},
    {IDF_GAMMAWATER, KindDouble, 136, 40, 54, 12, "9.8100"},
    {1048, KindLabel, 10, 54, 124, 10, "Soil Unit Weight (kN/m^3)"},
    {IDF_GAMMASOIL, KindDouble, 136, 53, 54, 12, "20.000"},
    {1050, KindLabel, 10, 67, 124, 10, "Cone Area Ratio"},
    {IDF_ARF, KindDouble, 136, 66, 54, 12, "0.85000"},
    {1052, KindLabel, 10, 80, 124, 10, "Atmosphere Pressure, Pa (kPa)"},
    {IDF_PAPRESSURE, KindDouble, 136, 79, 54, 12, "101.10"},
    {1161, KindLabel, 10, 93, 124, 10, "Cone Factor, Nkt"},
    {IDF_NKT, KindDouble, 136, 92, 54, 12, "14.000", nullptr, 1, 50},
    {1162, KindLabel, 10, 106, 124, 10, "Drill Out Depth (m)"},
    {IDF_DRILLOUTDEPTH, KindDouble, 136, 105, 54, 12, "0.0000", nullptr, 0, 0},
    {1039, KindGroup, 4, 122, 192, 30, "Data Averaging Setting"},
    {1040, KindLabel, 10, 136, 124, 10, "Averaging Interval for qc Value"},
    {IDF_AVERAGEOPTION, KindComboBox, 136, 134, 54, 60, nullptr},
    {IDF_PLOTINLEVEL, KindCheckBox, 8, 157, 140, 12, "Using Levels in Graphic Plots"},
    {IDF_APPLYSETTINGS, KindButton, 142, 156, 54, 16, "Apply"},
};
} // namespace

extern const DialogTemplate DIALOG_RECORDSETTINGS = {IDD_RECORDSETTINGS,
                                                     "Option",
                                                     200,
                                                     176,
                                                     StyleChild,
                                                     fields,
                                                     int(sizeof fields / sizeof fields[0])};
