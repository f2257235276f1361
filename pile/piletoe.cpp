#include "pile/piletoe.h"
#include "data/variables.h"
#include "ui/numbers.h"

std::string PILETOE(double &L, int &toe) {
    if (CPTDEPTH(CPTLINE) <= L) L = CPTDEPTH(CPTLINE);
    toe = 0;
    double shallowest = CPTDEPTH(1);
    for (int i = 1; i < CPTLINE && toe == 0; ++i) {
        if (CPTDEPTH(i) < L && CPTDEPTH(i + 1) >= L) toe = i;
    }
    if (toe > 0) return std::string();
    for (int i = 2; i <= CPTLINE; ++i)
        if (CPTDEPTH(i) < shallowest) shallowest = CPTDEPTH(i);
    return "Pile length for settlement, L (m) must be greater than the shallowest depth of the "
           "record, " +
           IDoubleToString(shallowest, "(F0.2)") + " m.";
}
