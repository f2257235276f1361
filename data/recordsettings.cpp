#include "data/recordsettings.h"
#include "data/pointlimits.h"

namespace {
constexpr const RecordSettingValues &D = RECORDSETTINGDEFAULTS;
// Levels on earth; unit weights above any soil's.
constexpr double LOWEST = -11000.0, HIGHEST = 9000.0, HEAVIEST = 100.0;
} // namespace

const RecordSetting RECORDSETTINGS[RECORDSETTINGCOUNT] = {
    {"SURFACELEVEL", "Ground Surface Level (m)", NumberField, D.SURFACELEVEL, LOWEST, HIGHEST,
     false, 0, 256, true, &SURFACELEVEL, &SURFACELEVELALL, nullptr, nullptr},
    {"WATERDEPTH", "Groundwater Depth (m)", NumberField, D.WATERDEPTH, LOWEST, DEEPEST, false, 8,
     264, true, &WATERDEPTH, &WATERDEPTHALL, nullptr, nullptr},
    // The engine divides by the water unit weight and the atmospheric pressure: from the least
    // that occurs on earth, so that no quotient outgrows its column.
    {"GAMMAWATER", "Water Unit Weight (kN/m^3)", NumberField, D.GAMMAWATER, 1.0, HEAVIEST, false,
     16, 272, true, &GAMMAWATER, &GAMMAWATERALL, nullptr, nullptr},
    {"GAMMASOIL", "Soil Unit Weight (kN/m^3)", NumberField, D.GAMMASOIL, 0.0, HEAVIEST, false, 24,
     280, true, &GAMMASOIL, &GAMMASOILALL, nullptr, nullptr},
    {"ARF", "Cone Area Ratio", NumberField, D.ARF, 0.0, 1.0, false, 32, 288, true, &ARF, &ARFALL,
     nullptr, nullptr},
    {"PAPRESSURE", "Atmosphere Pressure, Pa (kPa)", NumberField, D.PAPRESSURE, 1.0, 1000.0, false,
     40, 296, true, &PAPRESSURE, &PAPRESSUREALL, nullptr, nullptr},
    {"NKT", "Cone Factor, Nkt", NumberField, D.NKT, 1.0, 50.0, false, 48, 304, true, &NKT, &NKTALL,
     nullptr, nullptr},
    {"AVERAGEOPTION", "Averaging Interval for qc Value", ListField, D.AVERAGEOPTION, 1, 3, false,
     56, 312, true, nullptr, nullptr, &AVERAGEOPTION, &AVERAGEOPTIONALL},
    {"PLOTINLEVEL", "Using Levels in Graphic Plots", CheckBoxField, D.PLOTINLEVEL, 0, 1, false, 60,
     316, true, nullptr, nullptr, &PLOTINLEVEL, &PLOTINLEVELALL},
    // Only files of the current version hold it; the loader leaves the working copy alone.
    {"DRILLOUTDEPTH", "Drill Out Depth (m)", NumberField, D.DRILLOUTDEPTH, 0.0, DEEPEST, false, 64,
     0, false, &DRILLOUTDEPTH, &DRILLOUTDEPTHALL, nullptr, nullptr},
};
