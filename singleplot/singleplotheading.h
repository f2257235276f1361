#pragma once
#include <string>

// Heading of the value column of the single-parameter plot's table for single-plot CODE
// (1..43); empty for any other code.
std::string SINGLEPLOTHEADING(int CODE);
