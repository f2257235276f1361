#include "liquefaction/updateliquefactionrecord.h"
#include "data/variables.h"
#include "engine/calculatecptdata.h"
#include "liquefaction/calculatemaxminxliquefactiondata.h"
#include "liquefaction/calculatemaxminxstaticliquefactiondata.h"
#include "liquefaction/displayliquefactioncptdata.h"
#include "liquefaction/displaystaticliquefactioncptdata.h"
#include "liquefaction/plotcptliquefactionresults.h"
#include "liquefaction/plotcptstaticliquefactionresults.h"
#include "liquefaction/readliquefactionpage.h"
#include "liquefaction/saveliquefactionpage.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/window.h"

#include <array>
#include <string>

namespace {

std::array<double, 7> Settings() {
    return {MAGNITUDE,  AMAX,      DEFAULTIC,    double(LIQUEANALYSISOPTION),
            FILLHEIGHT, FILLGAMMA, LIQUECUTDEPTH};
}

// A field that still shows a setting as it was put there stands for the setting itself, so
// that a switch never rounds a setting to the digits its field shows.
void KeepShownSettings(LiquefactionPage &page) {
    for (int i = 0; i < LIQUEFACTIONINPUTS; ++i) {
        const SettingField &input = LIQUEFACTIONLIMITS[i];
        std::string text;
        WDialogGetString(input.limits.field, text);
        if (text == WDialogDoubleText(input.limits.field, *input.setting))
            page.value[i] = *input.setting;
    }
}

// The loader has just run the engine with the settings in force.
void Cyclic() {
    LiquefactionPage page;
    if (READLIQUEFACTIONPAGE(page).empty()) {
        KeepShownSettings(page);
        const std::array<double, 7> before = Settings();
        SAVELIQUEFACTIONPAGE(page);
        if (Settings() != before) CALCULATECPTDATA();
    }
    CALCULATEMAXMINXLIQUEFACTIONDATA(LIQUEFACTIONPLOTTYPE);
    PLOTCPTLIQUEFACTIONRESULTS();
}

void Flow() {
    WDialogSelect(IDD_FLOWTOOL);
    CALCULATEMAXMINXSTATICLIQUEFACTIONDATA(STATICLIQUEFACTIONPLOTTYPE);
    PLOTCPTSTATICLIQUEFACTIONRESULTS();
}

} // namespace

void UPDATELIQUEFACTIONRECORD() {
    // Drawing a page titles its window with the record.
    if (WindowOfDialog(IDD_CYCLICTOOL)) Cyclic();
    if (WindowOfDialog(IDD_FLOWTOOL)) Flow();
    if (WDialogVisible(IDD_CYCLICRESULTS)) DISPLAYLIQUEFACTIONCPTDATA();
    if (WDialogVisible(IDD_FLOWRESULTS)) DISPLAYSTATICLIQUEFACTIONCPTDATA();
}
