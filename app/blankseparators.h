#pragma once
#include <string>
#include <string_view>
// The line with every tab, comma and semicolon up to its last non-blank character turned
// into a blank, and its trailing blanks removed.
std::string BLANKSEPARATORS(std::string_view line);
