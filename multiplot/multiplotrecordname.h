#pragma once
#include <string>

// Record K's name without leading and trailing blanks, as the record grid shows it.
std::string MULTIPLOTRECORDNAME(int K);
