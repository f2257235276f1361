/*
 * The catalogue entry's heading is used when set, otherwise its axis title, and an unknown code
 * gives an empty string.
 */
#include "singleplot/singleplotheading.h"
#include "plotdata/plotcatalogue.h"
#include "plotdata/plotidfromsingleplotcode.h"

std::string SINGLEPLOTHEADING(int CODE) {
    const PlotIdEntry *entry = PLOTIDENTRY(PLOTIDFROMSINGLEPLOTCODE(CODE));
    if (!entry) return std::string();
    return entry->heading ? entry->heading : entry->axisTitle;
}
