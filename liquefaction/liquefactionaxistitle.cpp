/*
 * Looks the plot id up in a short table of the ids the liquefaction panels show. It takes the
 * table's own title, or the plot catalogue's axis title where that entry is null.
 */
#include "liquefaction/liquefactionaxistitle.h"
#include "plotdata/plotcatalogue.h"

namespace {

struct Title {
    int id;
    const char *text; // nullptr: the catalogue's title
};

constexpr Title TITLES[] = {
    {1, nullptr},
    {PlotCrr, "CRR & CSR"},
    {PlotFos, nullptr},
    {PlotLpi, "LPI"},
    {PlotPl, "PL (%)"},
    {PlotQtncs, nullptr},
    {29, nullptr},
    {PlotIc, nullptr},
    {58, "Liquefied Su/Sig'v"},
    {59, "Liquefied Su (kPa)"},
};

} // namespace

const char *LIQUEFACTIONAXISTITLE(int PLOTID) {
    for (const Title &t : TITLES)
        if (t.id == PLOTID) return t.text ? t.text : PLOTIDENTRY(PLOTID)->axisTitle;
    // Ids outside the table get an empty title rather than the catalogue's title.
    return "";
}
