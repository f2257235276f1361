#include "app/checkimportdepths.h"
#include "data/inputpara.h"
#include "ui/numbers.h"

#include <string>

namespace {

// Two decimals, or as many more as it takes to tell the two depths apart; huge values in
// their shortest form, so that the message keeps its length.
void DepthTexts(double depth, double previous, std::string &a, std::string &b) {
    for (int d = 2; d <= 9; ++d) {
        const std::string format = "(F0." + IntegerToString(d) + ")";
        a = IDoubleToString(depth, format);
        b = IDoubleToString(previous, format);
        if (a.size() > 20 || b.size() > 20) break;
        if (a != b) return;
    }
    a = IDoubleToString(depth);
    b = IDoubleToString(previous);
}

} // namespace

bool CHECKIMPORTDEPTHS(int n) {
    double previous = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double depth = CPTDATAALL(i, IMPORTCOLUMN(1));
        if (depth >= previous) {
            previous = depth;
            continue;
        }
        std::string shown, before;
        DepthTexts(depth, previous, shown, before);
        IMPORTERROR = IMPORTDEPTHERROR;
        IMPORTERRORLINE = IMPORTSTARTLINE + i - 1;
        IMPORTERRORTEXT.set("Depth decreases at line " + IntegerToString(IMPORTERRORLINE) + " (" +
                            shown + " after " + before +
                            "): depths must be given downward from the surface as zero or "
                            "positive numbers that do not decrease.");
        return false;
    }
    return true;
}
