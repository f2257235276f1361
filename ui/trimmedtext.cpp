/*
 * Strips leading and trailing spaces only; an empty or all-space text gives an empty string.
 */
#include "ui/trimmedtext.h"

std::string TRIMMEDTEXT(const std::string &text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}
