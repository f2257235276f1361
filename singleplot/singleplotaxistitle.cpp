#include "singleplot/singleplotaxistitle.h"
#include "plotdata/plotcatalogue.h"

// The single plot titles Cv as "Cv'", where the profile columns write "cv'".
std::string SINGLEPLOTAXISTITLE(int PLOTID) {
    if (PLOTID == 64) return "Cv' (m^2/yr)";
    const PlotIdEntry *entry = PLOTIDENTRY(PLOTID);
    return entry ? entry->axisTitle : "";
}
