#include "pile/pileaxistitle.h"

namespace {

struct Title {
    int id;
    const char *byApproach[3]; // working load, AS 2159, any other approach
};

constexpr Title TITLES[] = {
    {1, {"qc (MPa)", "qc (MPa)", "qc (MPa)"}},
    {11, {"Ic", "Ic", "Ic"}},
    {44, {"qca (MPa)", "qca (MPa)", "qca (MPa)"}},
    {45, {"Alpha", "Alpha", "Alpha"}},
    {46, {"Kc", "Kc", "Kc"}},
    {47, {"fs (kPa)", "fs (kPa)", "fs (kPa)"}},
    {48, {"fb (kPa)", "fb (kPa)", "fb (kPa)"}},
    {49, {"Qs (MN)", "Qs (MN)", "Rsn (MN)"}},
    {50, {"Qb (MN)", "Qb (MN)", "Rbn (MN)"}},
    {51, {"Quls (MN)", "Rd,ug (MN)", "Rn (MN)"}},
    {52, {"Qa1 (MN)", "Rd,g (MN)", "Rr (MN)"}},
    {53, {"Qa2 (MN)", "Qa2 (MN)", "Qa2 (MN)"}},
};

} // namespace

std::string PILEAXISTITLE(int PLOTID, int APPROACH) {
    const int column = APPROACH == 1 ? 0 : (APPROACH == 2 ? 1 : 2);
    for (const Title &t : TITLES)
        if (t.id == PLOTID) return t.byApproach[column];
    return std::string();
}
