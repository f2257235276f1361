#include "app/cptdatafields.h"

namespace {

bool Blank(char c) {
    return c == ' ' || c == '\t';
}

bool Parting(char c) {
    return c == ',' || c == ';';
}

} // namespace

int CPTDATAFIELDS(std::string_view line, bool ended, std::string_view (&fields)[8]) {
    int n = 0;
    // Whether a value was taken since the last comma or semicolon, or the line's start: a
    // comma or semicolon with none closes an empty one.
    bool taken = false;
    bool parted = false;
    size_t i = 0;
    while (n < 8) {
        while (i < line.size() && Blank(line[i]))
            ++i;
        if (i == line.size()) {
            if (parted && !ended) fields[n++] = line.substr(i, 0);
            return n;
        }
        if (Parting(line[i])) {
            if (!taken) fields[n++] = line.substr(i, 0);
            taken = false;
            parted = true;
            ++i;
            continue;
        }
        const size_t start = i;
        while (i < line.size() && !Blank(line[i]) && !Parting(line[i]))
            ++i;
        fields[n++] = line.substr(start, i - start);
        taken = true;
        parted = false;
    }
    return n;
}
