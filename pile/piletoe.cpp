/*
 * Clamps the pile length to the record's last depth, then scans consecutive depth pairs in file
 * order for the first that brackets it; the toe is the upper point of that pair, so depths 1.0,
 * 1.5, 2.0 with L 1.2 give toe 1.
 */
#include "pile/piletoe.h"
#include "data/variables.h"
#include "ui/numbers.h"

std::string PILETOE(double &L, int &toe) {
    if (CPTDEPTH(CPTLINE) <= L) L = CPTDEPTH(CPTLINE);
    for (toe = 1; toe < CPTLINE; ++toe)
        if (CPTDEPTH(toe) < L && CPTDEPTH(toe + 1) >= L) return std::string();
    // No pair brackets L, so toe is reset to 0 and the message quotes the least depth anywhere in
    // the record.
    toe = 0;
    double shallowest = CPTDEPTH(1);
    for (int i = 2; i <= CPTLINE; ++i)
        if (CPTDEPTH(i) < shallowest) shallowest = CPTDEPTH(i);
    return "Pile length for settlement, L (m) must be greater than the shallowest depth of the "
           "record, " +
           IDoubleToString(shallowest, "(F0.2)") + " m.";
}
