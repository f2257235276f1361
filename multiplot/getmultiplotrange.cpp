#include "multiplot/getmultiplotrange.h"
#include "multiplot/multiplotshownrange.h"
#include "plots/plotrangelimits.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

#include <string>

namespace {

// Returns whether the field was typed over, or sets the refusal.
bool Read(const FieldLimits &limits, const Text<64> &written, float &value, std::string &refusal) {
    std::string text;
    WDialogGetString(limits.field, text);
    if (text == written.str()) return false;
    double typed = 0.0;
    refusal = WDialogReadDouble(limits, typed);
    if (refusal.empty()) value = static_cast<float>(typed);
    return true;
}

} // namespace

std::string GETMULTIPLOTRANGE(float &MINX, float &MAXX) {
    WDialogSelect(IDD_MULTIPLOT);
    const MultiPlotShownRange &r = MULTIPLOTSHOWNRANGE;
    MINX = r.minx;
    MAXX = r.maxx;
    std::string refusal;
    bool typed = Read(MULTIRANGELIMITS[0], r.mintext, MINX, refusal);
    if (!refusal.empty()) return refusal;
    typed = Read(MULTIRANGELIMITS[1], r.maxtext, MAXX, refusal) || typed;
    if (!refusal.empty() || !typed) return refusal;
    return RangeRefusal(MULTIRANGELIMITS[0], MINX, MULTIRANGELIMITS[1], MAXX);
}
