/*
 * Checks one UTF-8 character from its lead byte and the range of each continuation byte.
 */
#include "ui/utf8characterlength.h"

size_t UTF8CHARACTERLENGTH(const std::string &text, size_t at) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    size_t length = 0;
    unsigned char lowest = 0x80, highest = 0xBF;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    // A sequence cut off by the end of the text also gives 0.
    if (length == 0 || at + length > text.size()) return 0;
    // Narrower second-byte bounds rule out overlong forms, surrogates and code points past
    // U+10FFFF.
    if (lead == 0xE0) lowest = 0xA0;
    if (lead == 0xED) highest = 0x9F;
    if (lead == 0xF0) lowest = 0x90;
    if (lead == 0xF4) highest = 0x8F;
    for (size_t k = 1; k < length; ++k) {
        const unsigned char c = static_cast<unsigned char>(text[at + k]);
        if (c < (k == 1 ? lowest : 0x80) || c > (k == 1 ? highest : 0xBF)) return 0;
    }
    return length;
}
