#pragma once
#include <string>

// Titles the tool window around page DIALOG with TITLE and the record selected in the record
// list, the record the page's drawing names. The current dialog and window stay as they were.
void NAMETOOLWINDOW(int DIALOG, const std::string &TITLE);
