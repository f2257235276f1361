#include "app/loadcptoptiondialog.h"
#include "data/variables.h"
#include "plots/selectedrecord.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

void LOADCPTOPTIONDIALOG() {
    int k = SELECTEDRECORD();
    if (k < 1 || k > CPTFILENUM) return;
    SURFACELEVEL = SURFACELEVELALL(k);
    ARF = ARFALL(k);
    GAMMASOIL = GAMMASOILALL(k);
    GAMMAWATER = GAMMAWATERALL(k);
    WATERDEPTH = WATERDEPTHALL(k);
    PAPRESSURE = PAPRESSUREALL(k);
    NKT = NKTALL(k);
    AVERAGEOPTION = AVERAGEOPTIONALL(k);
    PLOTINLEVEL = PLOTINLEVELALL(k);
    DRILLOUTDEPTH = DRILLOUTDEPTHALL(k);

    WDialogSelect(IDD_RECORDSETTINGS);
    WDialogPutDouble(IDF_SURFACELEVEL, SURFACELEVEL);
    WDialogPutDouble(IDF_WATERDEPTH, WATERDEPTH);
    WDialogPutDouble(IDF_GAMMAWATER, GAMMAWATER);
    WDialogPutDouble(IDF_GAMMASOIL, GAMMASOIL);
    WDialogPutDouble(IDF_ARF, ARF);
    WDialogPutDouble(IDF_PAPRESSURE, PAPRESSURE);
    WDialogPutDouble(IDF_NKT, NKT);
    WDialogPutDouble(IDF_DRILLOUTDEPTH, DRILLOUTDEPTH);
    WDialogPutCheckBox(IDF_PLOTINLEVEL, PLOTINLEVEL);
    WDialogPutMenu(IDF_AVERAGEOPTION, {"1 Point   ", "3 Points  ", "5 Points  "}, AVERAGEOPTION);
}
