#pragma once
#include <string>
// The line with every tab, comma and semicolon up to its last non-blank character turned
// into a blank, and its trailing blanks removed.
std::string BLANKSEPARATORS(const std::string &line);
