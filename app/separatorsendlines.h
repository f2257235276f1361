#pragma once
#include <string>
// Whether every data line of the file at path, from IMPORTSTARTLINE to line MAXIMPORTLINES,
// ends with a comma or a semicolon, blanks after it aside: loggers and GEF files end every
// value with its separator, the last one too. False for a file without data lines or one that
// cannot be read.
bool SEPARATORSENDLINES(const std::string &path);
