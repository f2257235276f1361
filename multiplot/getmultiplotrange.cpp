#include "multiplot/getmultiplotrange.h"
#include "multiplot/multiplotshownrange.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

#include <string>

namespace {

float Read(int field, const Text<64> &written, float value) {
    std::string text;
    WDialogGetString(field, text);
    if (text == written.str()) return value;
    double typed = 0.0;
    WDialogGetDouble(field, typed);
    return static_cast<float>(typed);
}

} // namespace

void GETMULTIPLOTRANGE(float &MINX, float &MAXX) {
    WDialogSelect(IDD_MULTIPLOT);
    const MultiPlotShownRange &r = MULTIPLOTSHOWNRANGE;
    MINX = Read(IDF_MULTIMIN, r.mintext, r.minx);
    MAXX = Read(IDF_MULTIMAX, r.maxtext, r.maxx);
}
