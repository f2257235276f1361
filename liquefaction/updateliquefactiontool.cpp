#include "liquefaction/updateliquefactiontool.h"
#include "data/variables.h"
#include "engine/calculatecptdata.h"
#include "liquefaction/calculatemaxminxliquefactiondata.h"
#include "liquefaction/liquefactionlimits.h"
#include "liquefaction/plotcptliquefactionresults.h"
#include "liquefaction/setliquefactionrows.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"

#include <string>

namespace {

struct Page {
    double value[LIQUEFACTIONINPUTS] = {};
    int option = 0;
};

// The inputs each ground condition shows and reads after the three every condition reads.
// The fill unit weight is not read under Excavation: its row is hidden there and the engine
// does not use it.
const LiquefactionInput embankment[] = {LIQFILLHEIGHT, LIQFILLGAMMA};
const LiquefactionInput excavation[] = {LIQCUTDEPTH};
const LiquefactionInput common[] = {LIQMAGNITUDE, LIQAMAX, LIQDEFAULTIC};

// Reads the inputs into p; the refusal of the first that is not acceptable, or nothing.
template <std::size_t N> std::string Read(const LiquefactionInput (&inputs)[N], Page &p) {
    for (LiquefactionInput i : inputs) {
        std::string refusal = WDialogReadDouble(LIQUEFACTIONLIMITS[i].limits, p.value[i]);
        if (!refusal.empty()) return refusal;
    }
    return std::string();
}

std::string ReadPage(Page &p) {
    std::string refusal = Read(common, p);
    if (!refusal.empty()) return refusal;
    WDialogGetRadioButton(IDF_LIQFLATGROUND, p.option);
    if (p.option == 2) return Read(embankment, p);
    if (p.option == 3) return Read(excavation, p);
    return std::string();
}

template <std::size_t N> void Write(const LiquefactionInput (&inputs)[N], const Page &p) {
    for (LiquefactionInput i : inputs)
        *LIQUEFACTIONLIMITS[i].setting = p.value[i];
}

// What the ground condition does not use is cleared, for the engine and the project file.
void Store(const Page &p) {
    Write(common, p);
    LIQUEANALYSISOPTION = p.option;
    SETLIQUEFACTIONROWS(p.option, false);
    if (p.option < 1 || p.option > 3) return;
    FILLHEIGHT = 0.0;
    LIQUECUTDEPTH = 0.0;
    if (p.option == 2) Write(embankment, p);
    if (p.option != 3) return;
    Write(excavation, p);
    WDialogPutRadioButton(IDF_LIQEXCAVATION);
}

} // namespace

void UPDATELIQUEFACTIONTOOL() {
    WDialogSelect(IDD_CYCLICTOOL);
    Page p;
    p.option = LIQUEANALYSISOPTION;
    const std::string refusal = ReadPage(p);
    if (!refusal.empty()) {
        WMessageBox(MessageOk, IconExclamation, 1, refusal, "TERVOX");
        return;
    }
    Store(p);
    CALCULATECPTDATA();
    CALCULATEMAXMINXLIQUEFACTIONDATA(LIQUEFACTIONPLOTTYPE);
    // The ranges above are of the method shown so far; the drawing is of the chosen one.
    PLOTCPTLIQUEFACTIONRESULTS();
}
