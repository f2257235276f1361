#pragma once
#include <string>

// Opens the tool window around page DIALOG with menu bar MENU and toolbar TOOLBAR (0: none),
// titled TITLE, " - " and the selected record's name, and selects the page. A window that
// already hosts the page is closed first. Nothing opens, and false is returned, when no
// record is selected. A tool that reads no record (RECORD false) opens titled TITLE alone.
bool OPENTOOLWINDOW(const std::string &TITLE, int DIALOG, int MENU, int TOOLBAR,
                    bool RECORD = true);
