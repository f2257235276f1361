/*
 * Reads the user's x range for the multiple-record plot. It starts from the automatic range last
 * written, so fields the user left alone keep their exact values.
 */
#include "multiplot/getmultiplotrange.h"
#include "multiplot/multiplotshownrange.h"
#include "plots/getrangefields.h"
#include "plots/plotrangelimits.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

std::string GETMULTIPLOTRANGE(float &MINX, float &MAXX) {
    WDialogSelect(IDD_MULTIPLOT);
    double low = MULTIPLOTSHOWNRANGE.minx, high = MULTIPLOTSHOWNRANGE.maxx;
    const std::string refusal = GETRANGEFIELDS(MULTIRANGELIMITS, low, high);
    MINX = static_cast<float>(low);
    MAXX = static_cast<float>(high);
    return refusal;
}
