#pragma once
#include <string>
// The text without its leading and trailing blanks.
std::string TRIMMEDTEXT(const std::string &text);
