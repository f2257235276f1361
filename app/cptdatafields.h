#pragma once
#include <string_view>
// The first eight values of a data line as written, each without its separators, into fields;
// returns how many. Blanks and tabs part values however many there are; a comma or a semicolon
// parts them once, so nothing but blanks before the first of them, between two of them, or
// after the last, is an empty value that keeps the later values in their columns. In a file
// whose every data line ends with one (ended), the last ends the line's last value and opens
// no empty one. The fields point into line.
int CPTDATAFIELDS(std::string_view line, bool ended, std::string_view (&fields)[8]);
