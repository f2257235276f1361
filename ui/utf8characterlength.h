#pragma once
#include <string>

// The length of the well-formed UTF-8 character that starts at text[at] (1 for a byte below
// 0x80), or 0 when none does: overlong forms, surrogates and code points past U+10FFFF are not
// UTF-8.
size_t UTF8CHARACTERLENGTH(const std::string &text, size_t at);
