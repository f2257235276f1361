#include "app/separatorsendlines.h"
#include "app/nextreadline.h"

bool SEPARATORSENDLINES(std::string_view LINES, int FIRST) {
    bool any = false;
    size_t start = 0;
    for (int l = 1; start < LINES.size(); ++l) {
        const std::string_view line = NEXTREADLINE(LINES, start);
        if (l < FIRST) continue;
        const size_t last = line.find_last_not_of(" \t");
        // Blank lines end no value; the reader tells a blank data line apart itself.
        if (last == std::string_view::npos) continue;
        if (line[last] != ',' && line[last] != ';') return false;
        any = true;
    }
    return any;
}
