/*
 * Reads the cyclic page's number fields into a LiquefactionPage, each by its input index, and
 * stops at the first refusal. The ground condition is read only after the common fields, so a
 * refused common field leaves option at the stored value.
 */
#include "liquefaction/readliquefactionpage.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

namespace {

// Reads each listed input under its limits into p.value at the same index; a non-empty refusal
// ends the loop.
template <std::size_t N>
std::string Read(const LiquefactionInput (&inputs)[N], LiquefactionPage &p) {
    for (LiquefactionInput i : inputs) {
        std::string refusal = WDialogReadDouble(LIQUEFACTIONLIMITS[i].limits, p.value[i]);
        if (!refusal.empty()) return refusal;
    }
    return std::string();
}

} // namespace

std::string READLIQUEFACTIONPAGE(LiquefactionPage &PAGE) {
    WDialogSelect(IDD_CYCLICTOOL);
    PAGE.option = LIQUEANALYSISOPTION;
    std::string refusal = Read(LIQCOMMONINPUTS, PAGE);
    if (!refusal.empty()) return refusal;
    WDialogGetRadioButton(IDF_LIQFLATGROUND, PAGE.option);
    if (PAGE.option == 2) return Read(LIQEMBANKMENTINPUTS, PAGE);
    if (PAGE.option == 3) return Read(LIQEXCAVATIONINPUTS, PAGE);
    return std::string();
}
