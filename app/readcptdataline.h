#pragma once
#include <string_view>
// Reads the first eight values of a data line, parted as CPTDATAFIELDS parts them (ended as
// there). Value 1 must be a number or empty; values 2 to 8 that the line ends before read as
// 0, those that are text in place of a number (nan, n/a, -, inf) or empty as NaN, and so does
// an empty value 1. Returns the sum of the eight failure codes, 0 when the line is readable.
int READCPTDATALINE(std::string_view line, bool ended, double (&values)[8]);
