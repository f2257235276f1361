#include "app/printabletext.h"

namespace {

unsigned char Byte(const std::string &text, size_t i) {
    return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
}

// The length of the well-formed UTF-8 character of two or more bytes at i, other than a C1
// control; 0 when there is none.
size_t CharacterLength(const std::string &text, size_t i) {
    const unsigned char b = Byte(text, i), next = Byte(text, i + 1);
    size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
    unsigned char low = 0x80, high = 0xBF;
    if (b < 0xC2 || b > 0xF4 || (b == 0xC2 && next < 0xA0)) return 0;
    if (b == 0xE0) low = 0xA0;
    if (b == 0xED) high = 0x9F;
    if (b == 0xF0) low = 0x90;
    if (b == 0xF4) high = 0x8F;
    if (next < low || next > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if (Byte(text, i + k) < 0x80 || Byte(text, i + k) > 0xBF) return 0;
    return length;
}

} // namespace

std::string PRINTABLETEXT(const std::string &text) {
    constexpr const char *digits = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const unsigned char b = Byte(text, i);
        if (b >= 0x20 && b < 0x7F) {
            shown += text[i++];
            continue;
        }
        if (size_t length = CharacterLength(text, i); length > 0) {
            shown.append(text, i, length);
            i += length;
            continue;
        }
        shown += "\\x";
        shown += digits[b >> 4];
        shown += digits[b & 15];
        ++i;
    }
    return shown;
}
