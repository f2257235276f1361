#pragma once
#include <cstddef>
#include <string>
// A text held as bytes, as UTF-8 to show: UTF-8 text as it is, any other (as older projects
// hold names, in a single-byte code page) with each byte as its Latin-1 letter; cut to its
// first most characters, never within one.
std::string SHOWNTEXT(const std::string &text, std::size_t most = std::string::npos);
