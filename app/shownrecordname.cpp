/*
 * Trims the name, keeps valid UTF-8 as it is, and otherwise re-encodes every byte.
 */
#include "app/shownrecordname.h"
#include "app/utf8characterlength.h"
#include "ui/trimmedtext.h"

namespace {

bool IsUtf8(const std::string &text) {
    // Steps by each character's length; a length of 0 marks the text as not UTF-8.
    for (size_t at = 0, length = 0; at < text.size(); at += length)
        if ((length = UTF8CHARACTERLENGTH(text, at)) == 0) return false;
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
        // Byte 0xE9 becomes 0xC3 0xA9: its top two bits go into the lead byte and its low six bits
        // into the continuation byte.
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
