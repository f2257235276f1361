#include "app/cptdatafields.h"

namespace {

constexpr const char *SEPARATORS = " \t,;";
constexpr const char *BLANKS = " \t";
constexpr size_t FIELDS = 8;

bool Parting(char c) {
    return c == ',' || c == ';';
}

} // namespace

std::vector<std::string> CPTDATAFIELDS(const std::string &line, bool ended) {
    std::vector<std::string> fields;
    fields.reserve(FIELDS);
    size_t i = line.find_first_not_of(SEPARATORS);
    while (i != std::string::npos && fields.size() < FIELDS) {
        const size_t end = line.find_first_of(SEPARATORS, i);
        fields.push_back(line.substr(i, end == std::string::npos ? end : end - i));
        i = end == std::string::npos ? end : line.find_first_not_of(BLANKS, end);
        if (i == std::string::npos || !Parting(line[i])) continue;
        // The value's own comma or semicolon; each further one closes an empty value, and so
        // does the line's end after the last, unless that last one ends the line's last value.
        for (i = line.find_first_not_of(BLANKS, i + 1); fields.size() < FIELDS;
             i = line.find_first_not_of(BLANKS, i + 1)) {
            if (i != std::string::npos && !Parting(line[i])) break;
            if (i == std::string::npos && ended) break;
            fields.emplace_back();
            if (i == std::string::npos) break;
        }
    }
    return fields;
}
