#pragma once
#include <string_view>
#include <vector>
// Whether every data line of LINES (line 1 first) from line FIRST on ends with a comma or a
// semicolon, blanks after it aside: loggers and GEF files end every value with its separator,
// the last one too. False when no line from FIRST on holds anything.
bool SEPARATORSENDLINES(const std::vector<std::string_view> &LINES, int FIRST);
