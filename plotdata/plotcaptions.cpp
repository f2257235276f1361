/*
 * Maps each item through PLOTIDOF to its catalogue caption. An id outside the catalogue gets an
 * empty caption, so the captions stay aligned with the item positions.
 */
#include "plotdata/plotcaptions.h"
#include "plotdata/plotcatalogue.h"

std::vector<std::string> PLOTCAPTIONS(int COUNT, int (*PLOTIDOF)(int)) {
    std::vector<std::string> captions;
    for (int k = 1; k <= COUNT; ++k) {
        const PlotIdEntry *entry = PLOTIDENTRY(PLOTIDOF(k));
        captions.emplace_back(entry ? entry->caption : "");
    }
    return captions;
}
