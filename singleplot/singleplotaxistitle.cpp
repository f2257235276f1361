#include "singleplot/singleplotaxistitle.h"
#include "plotdata/plotcatalogue.h"
#include "plotdata/plotidfromsingleplotcode.h"

// The single plot titles Cv as "Cv'", where the profile columns write "cv'".
std::string SINGLEPLOTAXISTITLE(int CODE) {
    if (CODE == 33) return "Cv' (m^2/yr)";
    const PlotIdEntry *entry = PLOTIDENTRY(PLOTIDFROMSINGLEPLOTCODE(CODE));
    return entry ? entry->axisTitle : "";
}
