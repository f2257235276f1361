/*
 * Takes a plot id's axis title from the catalogue, preferring the approach title when one exists
 * and DESIGNAPPROACH is not 1.
 */
#include "plots/plotaxistitle.h"
#include "data/variables.h"
#include "plotdata/plotcatalogue.h"

std::string PLOTAXISTITLE(int PLOTID) {
    const PlotIdEntry *entry = PLOTIDENTRY(PLOTID);
    if (!entry) return std::string();
    if (entry->approachTitle && DESIGNAPPROACH != 1) return entry->approachTitle;
    return entry->axisTitle;
}
