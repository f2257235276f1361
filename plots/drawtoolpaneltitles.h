#pragma once
#include "plots/profilepage.h"

#include <string_view>

// Titles of a tool page's panel: the x title XTITLE (none when empty) and the y title,
// "Depth (m) - " or "Level (m) - " followed by the selected record's name.
void DRAWTOOLPANELTITLES(const PanelFrame &PANEL, std::string_view XTITLE);
