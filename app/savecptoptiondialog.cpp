#include "app/savecptoptiondialog.h"
#include "data/variables.h"
#include "plots/selectedrecord.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"

#include <string>

namespace {

struct Panel {
    double surfaceLevel = 0, waterDepth = 0, gammaWater = 0, gammaSoil = 0, arf = 0, paPressure = 0,
           nkt = 0, drillOutDepth = 0;
    int averageOption = 0, plotInLevel = 0;
};

Panel ReadPanel() {
    Panel p;
    WDialogSelect(IDD_RECORDSETTINGS);
    WDialogGetDouble(IDF_SURFACELEVEL, p.surfaceLevel);
    WDialogGetDouble(IDF_WATERDEPTH, p.waterDepth);
    WDialogGetDouble(IDF_GAMMAWATER, p.gammaWater);
    WDialogGetDouble(IDF_GAMMASOIL, p.gammaSoil);
    WDialogGetDouble(IDF_ARF, p.arf);
    WDialogGetDouble(IDF_PAPRESSURE, p.paPressure);
    WDialogGetDouble(IDF_NKT, p.nkt);
    WDialogGetDouble(IDF_DRILLOUTDEPTH, p.drillOutDepth);
    WDialogGetCheckBox(IDF_PLOTINLEVEL, p.plotInLevel);
    WDialogGetOption(IDF_AVERAGEOPTION, p.averageOption);
    return p;
}

// The values the engine divides by, and the ranges of the panel's fields.
std::string Refusal(const Panel &p) {
    if (!(p.gammaWater > 0)) return "Water Unit Weight (kN/m^3) must be greater than 0.";
    if (!(p.paPressure > 0)) return "Atmosphere Pressure, Pa (kPa) must be greater than 0.";
    if (!(p.nkt >= 1 && p.nkt <= 50)) return "Cone Factor, Nkt must lie between 1 and 50.";
    if (!(p.drillOutDepth >= 0)) return "Drill Out Depth (m) must not be negative.";
    return std::string();
}

} // namespace

bool SAVECPTOPTIONDIALOG() {
    Panel p = ReadPanel();
    std::string refusal = Refusal(p);
    if (!refusal.empty()) {
        WMessageBox(MessageOk, IconExclamation, 1, refusal, "TERVOX");
        return false;
    }
    SURFACELEVEL = p.surfaceLevel;
    WATERDEPTH = p.waterDepth;
    GAMMAWATER = p.gammaWater;
    GAMMASOIL = p.gammaSoil;
    ARF = p.arf;
    PAPRESSURE = p.paPressure;
    NKT = p.nkt;
    DRILLOUTDEPTH = p.drillOutDepth;
    PLOTINLEVEL = p.plotInLevel;
    AVERAGEOPTION = p.averageOption;

    int k = SELECTEDRECORD();
    if (k < 1 || k > CPTFILENUM) return true;
    SURFACELEVELALL(k) = SURFACELEVEL;
    WATERDEPTHALL(k) = WATERDEPTH;
    GAMMAWATERALL(k) = GAMMAWATER;
    GAMMASOILALL(k) = GAMMASOIL;
    ARFALL(k) = ARF;
    PAPRESSUREALL(k) = PAPRESSURE;
    NKTALL(k) = NKT;
    AVERAGEOPTIONALL(k) = AVERAGEOPTION;
    PLOTINLEVELALL(k) = PLOTINLEVEL;
    DRILLOUTDEPTHALL(k) = DRILLOUTDEPTH;
    return true;
}
