/*
 * Copies the values read into the settings through the pointers in LIQUEFACTIONLIMITS, choosing
 * the fields by ground condition.
 */
#include "liquefaction/saveliquefactionpage.h"
#include "data/variables.h"
#include "liquefaction/setliquefactionrows.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

namespace {

template <std::size_t N>
void Write(const LiquefactionInput (&inputs)[N], const LiquefactionPage &p) {
    for (LiquefactionInput i : inputs)
        *LIQUEFACTIONLIMITS[i].setting = p.value[i];
}

} // namespace

void SAVELIQUEFACTIONPAGE(const LiquefactionPage &PAGE) {
    Write(LIQCOMMONINPUTS, PAGE);
    LIQUEANALYSISOPTION = PAGE.option;
    SETLIQUEFACTIONROWS(PAGE.option, false);
    // An option outside 1 to 3 is stored but leaves the fill height and cut depth as they were.
    if (PAGE.option < 1 || PAGE.option > 3) return;
    FILLHEIGHT = 0.0;
    // Both are cleared first. Flat ground therefore ends with both at 0, and embankment with a cut
    // depth of 0.
    LIQUECUTDEPTH = 0.0;
    if (PAGE.option == 2) Write(LIQEMBANKMENTINPUTS, PAGE);
    if (PAGE.option != 3) return;
    Write(LIQEXCAVATIONINPUTS, PAGE);
    WDialogPutRadioButton(IDF_LIQEXCAVATION);
}
