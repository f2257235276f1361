#pragma once
#include <string>
// Reads the first eight values of a data line whose separators are already blanks. Value 1
// must be a number; values 2 to 8 that are missing or text read as 0. Returns the sum of the
// eight failure codes, 0 when the line is readable.
int READCPTDATALINE(const std::string &text, double (&values)[8]);
