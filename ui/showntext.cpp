/*
 * Makes bytes showable: valid UTF-8 is kept, anything else is re-encoded byte by byte as Latin-1,
 * then the text is cut after most characters.
 */
#include "ui/showntext.h"
#include "ui/utf8characterlength.h"

namespace {

bool IsUtf8(const std::string &text) {
    for (std::size_t at = 0, length = 0; at < text.size(); at += length)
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
        // 0xE9, for example, becomes 0xC3 0xA9.
        utf8 += static_cast<char>(0xC0 | (byte >> 6));
        utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
    return utf8;
}

} // namespace

std::string SHOWNTEXT(const std::string &text, std::size_t most) {
    std::string shown = IsUtf8(text) ? text : FromLatin1(text);
    std::size_t at = 0;
    // Every character is well-formed by now, so each step advances at least one byte.
    for (std::size_t count = 0; at < shown.size() && count < most; ++count)
        at += UTF8CHARACTERLENGTH(shown, at);
    shown.resize(at);
    return shown;
}
