/*
 * Turns text read from a file into text a message can show: printable ASCII and well-formed UTF-8
 * characters pass through, and every other byte becomes \xNN in uppercase hexadecimal.
 */
#include "app/printabletext.h"
#include "ui/utf8characterlength.h"

namespace {

// A C1 control is well-formed UTF-8 but no more printable than a C0 one.
bool C1Control(const std::string &text, size_t i) {
    // 0xC2 followed by 0x80 to 0x9F encodes U+0080 to U+009F.
    return static_cast<unsigned char>(text[i]) == 0xC2 && i + 1 < text.size() &&
           static_cast<unsigned char>(text[i + 1]) < 0xA0;
}

} // namespace

std::string PRINTABLETEXT(const std::string &text) {
    constexpr const char *digits = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b >= 0x20 && b < 0x7F) {
            shown += text[i++];
            continue;
        }
        if (size_t length = b >= 0x80 ? UTF8CHARACTERLENGTH(text, i) : 0;
            length > 0 && !C1Control(text, i)) {
            shown.append(text, i, length);
            i += length;
            continue;
        }
        shown += "\\x";
        // Example: byte 0x1B gives \x1B, the high nibble 1 and then the low nibble B.
        shown += digits[b >> 4];
        shown += digits[b & 15];
        ++i;
    }
    return shown;
}
