#include "app/shownrecordname.h"
#include "ui/trimmedtext.h"

namespace {

// Length of the UTF-8 sequence that starts at text[at], or 0 when none does.
size_t SequenceLength(const std::string &text, size_t at) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    size_t length = 0;
    unsigned char lowest = 0x80, highest = 0xBF;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    if (length == 0 || at + length > text.size()) return 0;
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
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

bool IsUtf8(const std::string &text) {
    for (size_t at = 0, length = 0; at < text.size(); at += length)
        if ((length = SequenceLength(text, at)) == 0) return false;
    return true;
}

std::string FromLatin1(const std::string &text) {
    std::string utf8;
    for (char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
            continue;
        }
        utf8 += static_cast<char>(0xC0 | (byte >> 6));
        utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
    return utf8;
}

} // namespace

std::string SHOWNRECORDNAME(const Name &name) {
    const std::string text = TRIMMEDTEXT(name.str());
    return IsUtf8(text) ? text : FromLatin1(text);
}
