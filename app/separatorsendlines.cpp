#include "app/separatorsendlines.h"

bool SEPARATORSENDLINES(const std::vector<std::string_view> &LINES, int FIRST) {
    bool any = false;
    for (size_t l = size_t(FIRST); l <= LINES.size(); ++l) {
        const std::string_view line = LINES[l - 1];
        const size_t last = line.find_last_not_of(" \t");
        // Blank lines end no value; the reader tells a blank data line apart itself.
        if (last == std::string_view::npos) continue;
        if (line[last] != ',' && line[last] != ';') return false;
        any = true;
    }
    return any;
}
