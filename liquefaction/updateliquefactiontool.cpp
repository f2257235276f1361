#include "liquefaction/updateliquefactiontool.h"
#include "data/variables.h"
#include "engine/calculatecptdata.h"
#include "liquefaction/calculatemaxminxliquefactiondata.h"
#include "liquefaction/plotcptliquefactionresults.h"
#include "liquefaction/setliquefactionrows.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"

#include <string>

namespace {

struct Page {
    double magnitude = 0, amax = 0, defaultIc = 0, fillHeight = 0, fillGamma = 0, cutDepth = 0;
    int option = 0;
};

struct Entry {
    int field;
    double Page::*value;
    const char *name;
};

const Entry common[] = {
    {IDF_LIQMAGNITUDE, &Page::magnitude, "Earthquake Magnitude, M"},
    {IDF_LIQAMAX, &Page::amax, "Maximum Acceleration (g)"},
    {IDF_LIQDEFAULTIC, &Page::defaultIc, "Default Ic Value"},
};
const Entry embankment[] = {
    {IDF_LIQFILLHEIGHT, &Page::fillHeight, "Fill Height (m)"},
    {IDF_LIQFILLGAMMA, &Page::fillGamma, "Fill Unit Weight (kN/m^3)"},
};
const Entry excavation[] = {
    {IDF_LIQFILLGAMMA, &Page::fillGamma, "Fill Unit Weight (kN/m^3)"},
    {IDF_LIQCUTDEPTH, &Page::cutDepth, "Excavation Depth (m)"},
};

// Reads the entries into p; the name of the first one that is not a number, or nothing.
template <std::size_t N> const char *Read(const Entry (&entries)[N], Page &p) {
    for (const Entry &e : entries) {
        double value = MissingValue;
        WDialogGetDouble(e.field, value);
        if (value == MissingValue) return e.name;
        p.*e.value = value;
    }
    return nullptr;
}

const char *ReadPage(Page &p) {
    if (const char *bad = Read(common, p)) return bad;
    WDialogGetRadioButton(IDF_LIQFLATGROUND, p.option);
    if (p.option == 2) return Read(embankment, p);
    if (p.option == 3) return Read(excavation, p);
    return nullptr;
}

// What the ground condition does not use is cleared, for the engine and the project file.
void Store(const Page &p) {
    MAGNITUDE = p.magnitude;
    AMAX = p.amax;
    DEFAULTIC = p.defaultIc;
    LIQUEANALYSISOPTION = p.option;
    SETLIQUEFACTIONROWS(p.option, false);
    switch (p.option) {
    case 1:
        FILLHEIGHT = 0.0;
        LIQUECUTDEPTH = 0.0;
        break;
    case 2:
        FILLHEIGHT = p.fillHeight;
        FILLGAMMA = p.fillGamma;
        LIQUECUTDEPTH = 0.0;
        break;
    case 3:
        FILLGAMMA = p.fillGamma;
        LIQUECUTDEPTH = p.cutDepth;
        FILLHEIGHT = 0.0;
        WDialogPutRadioButton(IDF_LIQEXCAVATION);
        break;
    default:
        break;
    }
}

} // namespace

void UPDATELIQUEFACTIONTOOL() {
    WDialogSelect(IDD_CYCLICTOOL);
    Page p;
    p.option = LIQUEANALYSISOPTION;
    if (const char *bad = ReadPage(p)) {
        WMessageBox(MessageOk, IconExclamation, 1, std::string(bad) + " must be a number.",
                    "TERVOX");
        return;
    }
    Store(p);
    CALCULATECPTDATA();
    CALCULATEMAXMINXLIQUEFACTIONDATA(LIQUEFACTIONPLOTTYPE);
    PLOTCPTLIQUEFACTIONRESULTS();
}
