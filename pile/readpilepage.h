#pragma once
#include <string>

// What the capacity calculation takes from the pile tool page.
struct PilePage {
    int section = 0, category = 0, group = 0;
    double dimension[4] = {};
};

// Reads the page (dialog 124, left current); returns why its dimensions cannot be used, or
// an empty text. Only the rows the chosen section type shows are read; the others stay 0.
std::string READPILEPAGE(PilePage &PAGE);
