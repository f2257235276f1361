#pragma once
#include <string>

constexpr int MULTIPLOTNAMELENGTH = 35;

// Record K's name as the record combo and the key take it: without leading and trailing
// blanks, cut or blank-padded to 35 characters.
std::string MULTIPLOTKEYNAME(int K);
