#pragma once
#include <string>
// Text taken from a file as a message may show it: UTF-8 characters stay, control characters
// and bytes that are no UTF-8 text are written as \xNN.
std::string PRINTABLETEXT(const std::string &text);
