#include "liquefaction/updateliquefactiontool.h"
#include "data/variables.h"
#include "engine/calculatecptdata.h"
#include "liquefaction/calculatemaxminxliquefactiondata.h"
#include "liquefaction/plotcptliquefactionresults.h"
#include "liquefaction/readliquefactionpage.h"
#include "liquefaction/saveliquefactionpage.h"
#include "ui/commondialog.h"

#include <string>

void UPDATELIQUEFACTIONTOOL() {
    LiquefactionPage p;
    const std::string refusal = READLIQUEFACTIONPAGE(p);
    if (!refusal.empty()) {
        WMessageBox(MessageOk, IconExclamation, 1, refusal, "TERVOX");
        return;
    }
    SAVELIQUEFACTIONPAGE(p);
    CALCULATECPTDATA();
    CALCULATEMAXMINXLIQUEFACTIONDATA(LIQUEFACTIONPLOTTYPE);
    // The ranges above are of the method shown so far; the drawing is of the chosen one.
    PLOTCPTLIQUEFACTIONRESULTS();
}
