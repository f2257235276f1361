#include "engine/getcptpilealpha.h"

namespace {

struct Cell {
    double alpha;
    double limit;
};

// Rows are the tip resistance bands of a class, columns the category groups of that class;
// the last column takes every category outside 1-18.
constexpr Cell COARSE[3][6] = {
    {{60, 35}, {150, 35}, {60, 35}, {120, 35}, {60, 35}, {120, 35}},
    {{100, 80}, {200, 35}, {100, 80}, {200, 80}, {100, 120}, {200, 80}},
    {{150, 120}, {300, 80}, {150, 120}, {200, 120}, {150, 150}, {200, 120}},
};
constexpr Cell FINE[2][6] = {
    {{40, 35}, {80, 35}, {40, 35}, {80, 35}, {40, 35}, {80, 35}},
    {{60, 35}, {120, 35}, {60, 35}, {120, 35}, {60, 35}, {120, 35}},
};

// The two classes group the categories differently.
int CoarseColumn(int category) {
    if (category >= 1 && category <= 7) return 0;
    if (category >= 8 && category <= 9) return 1;
    if (category >= 10 && category <= 12) return 2;
    if (category >= 13 && category <= 14) return 3;
    if (category >= 15 && category <= 18) return 4;
    return 5;
}

int FineColumn(int category) {
    if (category >= 1 && category <= 8) return 0;
    if (category >= 9 && category <= 10) return 1;
    if (category >= 11 && category <= 13) return 2;
    if (category >= 14 && category <= 15) return 3;
    if (category >= 16 && category <= 17) return 4;
    return 5;
}

// A q that is not a number falls through to the highest band.
Cell Lookup(int category, double ic, double q) {
    if (ic >= 2.6) {
        if (q <= 1.0) return {30, 15};
        return FINE[q <= 5.0 ? 0 : 1][FineColumn(category)];
    }
    const int band = q <= 5.0 ? 0 : (q <= 12.0 ? 1 : 2);
    return COARSE[band][CoarseColumn(category)];
}

} // namespace

void GETCPTPILEALPHA(int category, double ic, double q, double &alpha, double &limit) {
    const Cell cell = Lookup(category, ic, q);
    alpha = cell.alpha;
    limit = cell.limit;
}
