#pragma once
#include <string_view>
// Whether every data line of LINES, the lines of a file (line 1 first) each ended by a line
// feed, from line FIRST on ends with a comma or a semicolon, blanks after it aside: loggers
// and GEF files end every value with its separator, the last one too. False when no line from
// FIRST on holds anything.
bool SEPARATORSENDLINES(std::string_view LINES, int FIRST);
