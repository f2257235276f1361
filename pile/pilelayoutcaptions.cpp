#include "pile/pilelayoutcaptions.h"

namespace {

// Items 1 to 9 of every list but the third approach's opening list; the results are in MN.
const char *const COMMON[9] = {
    "Tip resistance, qc (MPa)",
    "Soil Behaviour Type Index, Ic",
    "Average Tip resistance, qca (MPa)",
    "Friction Coefficient, Alpha",
    "End Bearing Coefficient, Kc",
    "Unit Shaft Resistance, fs (kPa)",
    "Unit End bearing Resistance, fb (kPa)",
    "Total ULS Shaft Resistance, Qs (MN)",
    "Total ULS End bearing Resistance, Qb (MN)",
};

std::vector<std::string> List(std::initializer_list<const char *> tail) {
    std::vector<std::string> items(std::begin(COMMON), std::end(COMMON));
    items.insert(items.end(), tail.begin(), tail.end());
    return items;
}

std::vector<std::string> Opening(int approach) {
    if (approach == 1)
        return List({"ULS Axial Capacity, Quls=Qs+Qb (MN)", "Factored Axial Capacity, Qa1 (MN)",
                     "Factored Axial Capacity, Qa2 (MN)"});
    if (approach == 2)
        return List({"ULS Axial Capacity, Rd,ug=Qs+Qb (MN)", "Factored Axial Capacity, Rd,g (MN)"});
    if (approach != 3) return {};
    std::vector<std::string> items =
        List({"ULS Axial Capacity, Rn=Rsn+Rsb (MN)", "Factored Axial Capacity, Rr (MN)"});
    items[7] = "Total ULS Shaft Resistance, Rsn (MN)";
    items[8] = "Total ULS End bearing Resistance, Rsb (MN)";
    return items;
}

std::vector<std::string> Reset(int approach) {
    if (approach == 1)
        return List({"ULS Axial Capacity, Qs+Qb (MN)", "Factored Axial Capacity, Qa1 (MN)",
                     "Factored Axial Capacity, Qa2 (MN)"});
    if (approach == 2 || approach == 3)
        return List({"ULS Axial Capacity, Qs+Qb (MN)", "Factored Axial Capacity, Rd,g (MN)"});
    return {};
}

} // namespace

std::vector<std::string> PILELAYOUTCAPTIONS(PileCaptions LIST, int APPROACH) {
    if (LIST == PileCaptions::Opening) return Opening(APPROACH);
    if (LIST == PileCaptions::Reset) return Reset(APPROACH);
    return List({"ULS Axial Capacity, Qs+Qb (MN)", "Factored Axial Capacity, Q1 (MN)",
                 "Factored Axial Capacity, Q2 (MN)"});
}
