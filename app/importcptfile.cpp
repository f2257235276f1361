#include "app/importcptfile.h"
#include "app/calculatedisplaycptdata.h"
#include "app/checkimportpoints.h"
#include "app/cptrecordname.h"
#include "app/importunitfactor.h"
#include "app/loadcptoptiondialog.h"
#include "app/loadmaingui.h"
#include "app/putrecordlist.h"
#include "app/readcptdatafile.h"
#include "app/setrecordcontrolstates.h"
#include "data/inputpara.h"
#include "data/setdefaultrecordsettings.h"
#include "data/variables.h"
#include "plots/plotcptdatatab1.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/trace.h"

namespace {

void ReadChoices() {
    WDialogSelect(IDD_LOADCPTFILE);
    WDialogGetInteger(IDF_STARTLINE, IMPORTSTARTLINE);
    WDialogGetOption(IDF_QCUNIT, IMPORTQCUNIT);
    WDialogGetOption(IDF_FSUNIT, IMPORTFSUNIT);
    WDialogGetOption(IDF_U2UNIT, IMPORTU2UNIT);
    WDialogGetOption(IDF_DEPTHCOLUMN, IMPORTCOLUMN(1));
    WDialogGetOption(IDF_QCCOLUMN, IMPORTCOLUMN(2));
    WDialogGetOption(IDF_FSCOLUMN, IMPORTCOLUMN(3));
    WDialogGetOption(IDF_U2COLUMN, IMPORTCOLUMN(4));
}

// Points 1..n of the staging rows into record k, in m, MPa, kPa and kPa.
void StorePoints(int k, int n) {
    const double qcFactor = IMPORTUNITFACTOR(POINTQC, IMPORTQCUNIT);
    const double fsFactor = IMPORTUNITFACTOR(POINTFS, IMPORTFSUNIT);
    const double u2Factor = IMPORTUNITFACTOR(POINTU2, IMPORTU2UNIT);
    for (int i = 1; i <= n; ++i) {
        CPTDEPTHALL(i, k) = CPTDATAALL(i, IMPORTCOLUMN(1));
        CPTQCALL(i, k) = CPTDATAALL(i, IMPORTCOLUMN(2)) * qcFactor;
        CPTFSALL(i, k) = CPTDATAALL(i, IMPORTCOLUMN(3)) * fsFactor;
        CPTFUALL(i, k) = CPTDATAALL(i, IMPORTCOLUMN(4)) * u2Factor;
    }
}

} // namespace

void IMPORTCPTFILE() {
    ReadChoices();
    int n = READCPTDATAFILE();
    if (IMPORTERROR > 0 || !CHECKIMPORTPOINTS(n)) return;
    DebugTraceText(IMPORTFILEPATH.str());
    LOADMAINGUI();
    int k = CPTFILENUM + 1;
    CPTFILENUM = k;
    CPTFILENAME(k).set(CPTRECORDNAME(IMPORTFILEPATH.str()));
    CPTLINEALL(k) = n;
    StorePoints(k, n);
    PUTRECORDLIST(k);
    SETRECORDCONTROLSTATES();
    SETDEFAULTRECORDSETTINGS(k);
    LOADCPTOPTIONDIALOG();
    CALCULATEDISPLAYCPTDATA(k);
    PLOTCPTDATATAB1();
}
