#pragma once
#include <string>

// Titles the tool window around page DIALOG with TITLE, " - " and the selected record's name,
// as OPENTOOLWINDOW does. False, and nothing done, when no window hosts the page.
bool RETITLETOOLWINDOW(const std::string &TITLE, int DIALOG);
