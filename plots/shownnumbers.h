#pragma once
#include "data/fixedarray.h"

// The exact number last written into a range field, with the text the field showed for it,
// keyed by dialog and field: a field left as it was reads back as that number, not as its
// rounded text.
struct ShownNumber {
    int dialog = 0, field = 0;
    double value = 0.0;
    Text<64> text{};
};

// The eight range fields of the plot dialogs use it; a field beyond the table takes the last
// entry.
struct ShownNumbers {
    Array1<ShownNumber, 16> entries{};
    int count = 0;
};
extern ShownNumbers SHOWNNUMBERS;
