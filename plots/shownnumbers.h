#pragma once
#include <map>
#include <string>
#include <utility>

// The exact number last written into a range field, with the text the field showed for it,
// keyed by dialog and field: a field left as it was reads back as that number, not as its
// rounded text.
struct ShownNumber {
    double value = 0.0;
    std::string text;
};

extern std::map<std::pair<int, int>, ShownNumber> SHOWNNUMBERS;
