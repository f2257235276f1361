#include "pile/pileaxistitle.h"
#include "data/variables.h"
#include "plotdata/pileitemfromplotid.h"
#include "plots/plotaxistitle.h"

namespace {

// The capacity titles follow the design approach; nullptr keeps the catalogue's title for the
// approach.
struct Title {
    int id;
    const char *byApproach[3]; // working load, AS 2159, any other approach
};

constexpr Title TITLES[] = {
    {49, {nullptr, nullptr, "Rsn (MN)"}},         {50, {nullptr, nullptr, "Rbn (MN)"}},
    {51, {"Quls (MN)", "Rd,ug (MN)", "Rn (MN)"}}, {52, {"Qa1 (MN)", nullptr, "Rr (MN)"}},
    {53, {"Qa2 (MN)", "Qa2 (MN)", "Qa2 (MN)"}},
};

} // namespace

std::string PILEAXISTITLE(int PLOTID) {
    if (PILEITEMFROMPLOTID(PLOTID) == 0) return std::string();
    const int column = DESIGNAPPROACH == 1 ? 0 : (DESIGNAPPROACH == 2 ? 1 : 2);
    for (const Title &t : TITLES)
        if (t.id == PLOTID && t.byApproach[column]) return t.byApproach[column];
    return PLOTAXISTITLE(PLOTID);
}
