/*
 * Builds the caption lists of the pile plot layout dialog. Most lists start with the catalogue
 * captions of pile items 1 to 9 and end with capacity captions chosen by list kind and design
 * approach. Approach 1's opening list is instead the catalogue's first 12 items. An approach
 * outside 1 to 3 gives an empty opening or reset list.
 */
#include "pile/pilelayoutcaptions.h"
#include "plotdata/plotcatalogue.h"
#include "plotdata/plotidfrompileitem.h"

namespace {

// The catalogue's captions of pile items 1 to LAST; the results are in MN.
std::vector<std::string> Captions(int LAST) {
    // Captions are looked up through each item's plot id, so their order follows the pile item
    // numbers.
    std::vector<std::string> items;
    for (int item = 1; item <= LAST; ++item)
        items.emplace_back(PLOTIDENTRY(PLOTIDFROMPILEITEM(item))->caption);
    return items;
}

// Items 1 to 9 of every list but the third approach's opening list, then TAIL.
std::vector<std::string> List(std::initializer_list<const char *> tail) {
    std::vector<std::string> items = Captions(9);
    items.insert(items.end(), tail.begin(), tail.end());
    return items;
}

std::vector<std::string> Opening(int approach) {
    if (approach == 1) return Captions(12);
    if (approach == 2)
        return List({"ULS Axial Capacity, Rd,ug=Qs+Qb (MN)", "Factored Axial Capacity, Rd,g (MN)"});
    // Approach 3 replaces items 8 and 9 (indices 7 and 8) after building, keeping 11 captions.
    if (approach != 3) return {};
    std::vector<std::string> items =
        List({"ULS Axial Capacity, Rn=Rsn+Rsb (MN)", "Factored Axial Capacity, Rr (MN)"});
    items[7] = "Total ULS Shaft Resistance, Rsn (MN)";
    items[8] = "Total ULS End bearing Resistance, Rsb (MN)";
    return items;
}

std::vector<std::string> Reset(int approach) {
    if (approach == 1)
        return List(
            {"ULS Axial Capacity, Qs+Qb (MN)", PLOTIDENTRY(52)->caption, PLOTIDENTRY(53)->caption});
    if (approach == 2 || approach == 3)
        return List({"ULS Axial Capacity, Qs+Qb (MN)", "Factored Axial Capacity, Rd,g (MN)"});
    return {};
}

} // namespace

std::vector<std::string> PILELAYOUTCAPTIONS(PileCaptions LIST, int APPROACH) {
    if (LIST == PileCaptions::Opening) return Opening(APPROACH);
    if (LIST == PileCaptions::Reset) return Reset(APPROACH);
    // The Change list gives the same 12 captions under every approach.
    return List({"ULS Axial Capacity, Qs+Qb (MN)", "Factored Axial Capacity, Q1 (MN)",
                 "Factored Axial Capacity, Q2 (MN)"});
}
