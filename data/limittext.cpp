/*
 * Formats a limit in fixed notation with to_chars, giving empty text on failure.
 */
#include "data/limittext.h"

#include <charconv>

std::string LIMITTEXT(double value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return ec == std::errc() ? std::string(text, end) : std::string();
}
