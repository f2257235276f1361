#pragma once
#include <string>
// Reads the first eight values of a data line, parted as CPTDATAFIELDS parts them (ended as
// there). Value 1
// must be a number; values 2 to 8 that the line ends before read as 0, those that are text in
// place of a number (nan, n/a, -, inf) or empty as NaN. Returns the sum of the eight failure
// codes, 0 when the line is readable.
int READCPTDATALINE(const std::string &line, bool ended, double (&values)[8]);
