#pragma once
#include <string>
#include <vector>
// The first eight values of a data line as written, each without its separators. Blanks and
// tabs part values however many there are; a comma or a semicolon parts them once, so nothing
// but blanks between two of them, or after the last, is an empty value that keeps the later
// values in their columns. In a file whose every data line ends with one (ended), the last
// ends the line's last value and opens no empty one. Separators before the first value are
// passed over.
std::vector<std::string> CPTDATAFIELDS(const std::string &line, bool ended);
