#include "app/importcptfile.h"
#include "app/asktoleaveoutlines.h"
#include "app/calculatedisplaycptdata.h"
#include "app/checkimportpoints.h"
#include "app/cptrecordname.h"
#include "app/importlimittext.h"
#include "app/importpastlimittext.h"
#include "app/importunitfactor.h"
#include "app/loadcptoptiondialog.h"
#include "app/loadmaingui.h"
#include "app/putrecordlist.h"
#include "app/readcptdatafile.h"
#include "app/setrecordcontrolstates.h"
#include "app/showimporterror.h"
#include "data/importbuffers.h"
#include "data/inputpara.h"
#include "data/recordstore.h"
#include "data/setdefaultrecordsettings.h"
#include "data/variables.h"
#include "plots/plotcptdatatab1.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/numbers.h"
#include "ui/trace.h"

#include <string>
#include <vector>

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

static_assert(MAXIMPORTLINES <= MAXPOINTS, "a record holds every line an import may read");

// The staging rows 1..n but those left out into record k, in file order, in m, MPa, kPa and
// kPa; returns how many.
int StorePoints(int k, int n, const std::vector<int> &leftOut) {
    const double qcFactor = IMPORTUNITFACTOR(POINTQC, IMPORTQCUNIT);
    const double fsFactor = IMPORTUNITFACTOR(POINTFS, IMPORTFSUNIT);
    const double u2Factor = IMPORTUNITFACTOR(POINTU2, IMPORTU2UNIT);
    int j = 0;
    size_t next = 0;
    for (int i = 1; i <= n; ++i) {
        if (next < leftOut.size() && leftOut[next] == i) {
            ++next;
            continue;
        }
        ++j;
        CPTDEPTHALL(j, k) = CPTDATAALL(i, IMPORTCOLUMN(1));
        CPTQCALL(j, k) = CPTDATAALL(i, IMPORTCOLUMN(2)) * qcFactor;
        CPTFSALL(j, k) = CPTDATAALL(i, IMPORTCOLUMN(3)) * fsFactor;
        CPTFUALL(j, k) = CPTDATAALL(i, IMPORTCOLUMN(4)) * u2Factor;
    }
    return j;
}

// The refusal of a file none of whose n data lines a point may take, with the words for the
// first: a file cut at the lines read may hold good lines after them.
std::string NoneLeft(int n, const std::string &first) {
    std::string text = n == 1
                           ? "The one data line cannot be imported. "
                           : "None of the " + IntegerToString(n) + " data lines can be imported. ";
    text += first;
    if (IMPORTPASTLIMIT) text += "\n" + IMPORTPASTLIMITTEXT() + ".";
    return text;
}

// Whether the import goes on without the rows that hold a value no point may take: at once
// when there are none; after the user's Yes when other rows remain. A file with none left is
// refused.
bool LeaveOut(int n, const std::vector<int> &rows, const std::string &first) {
    if (rows.empty()) return true;
    if (int(rows.size()) == n) {
        IMPORTERROR = IMPORTVALUEERROR;
        IMPORTERRORLINE = IMPORTSTARTLINE + rows.front() - 1;
        IMPORTERRORTEXT.set(NoneLeft(n, first));
        return false;
    }
    if (ASKTOLEAVEOUTLINES(n, rows, first)) return true;
    IMPORTERROR = IMPORTDECLINED;
    return false;
}

} // namespace

void IMPORTCPTFILE() {
    // The commands open no import into a full store, but a project opened meanwhile may fill it.
    if (CPTFILENUM >= MAXRECORDS) {
        IMPORTERROR = IMPORTSTOREFULL;
        return;
    }
    ReadChoices();
    int n = READCPTDATAFILE();
    if (IMPORTERROR > 0) return;
    std::string first;
    const std::vector<int> leftOut = CHECKIMPORTPOINTS(n, first);
    if (!LeaveOut(n, leftOut, first)) return;
    DebugTraceText(IMPORTFILEPATH.str());
    LOADMAINGUI();
    int k = CPTFILENUM + 1;
    CPTFILENUM = k;
    CPTFILENAME(k).set(CPTRECORDNAME(IMPORTFILEPATH.str()));
    CPTLINEALL(k) = StorePoints(k, n, leftOut);
    PUTRECORDLIST(k);
    SETRECORDCONTROLSTATES();
    SETDEFAULTRECORDSETTINGS(k);
    LOADCPTOPTIONDIALOG();
    CALCULATEDISPLAYCPTDATA(k);
    PLOTCPTDATATAB1();
    // The question has said it already.
    if (!IMPORTPASTLIMIT || !leftOut.empty()) return;
    WMessageBox(MessageOk, IconInformation, 1,
                IMPORTPASTLIMITTEXT() + "; the lines after line " + IMPORTLIMITTEXT() +
                    " are not part of the record.",
                "TERVOX Tool");
}
