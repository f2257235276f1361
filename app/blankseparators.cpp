/*
 * Replaces tabs, commas and semicolons with blanks, then trims trailing blanks; a line of
 * separators only becomes empty.
 */
#include "app/blankseparators.h"

std::string BLANKSEPARATORS(std::string_view line) {
    std::string text(line);
    for (char &c : text)
        if (c == '\t' || c == ',' || c == ';') c = ' ';
    size_t last = text.find_last_not_of(' ');
    text.resize(last == std::string::npos ? 0 : last + 1);
    return text;
}
