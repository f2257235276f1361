#pragma once
#include <cstddef>
#include <string_view>
// The line that starts at START of LINES, the lines read from a file each ended by a line
// feed, which no line holds; START moves on to the next line. Inline: an import walks every
// line with it.
inline std::string_view NEXTREADLINE(std::string_view LINES, size_t &START) {
    const size_t end = LINES.find('\n', START);
    const std::string_view line = LINES.substr(START, end - START);
    START = end + 1;
    return line;
}
