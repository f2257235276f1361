#pragma once
// Toolkit layer: menu bars, pop-up menus and toolbars.
#include <string>

constexpr int MenuGreyed = 1;
constexpr int MenuChecked = 2;

// Sets menu bar menuId on the current window; 0 removes it.
void WMenu(int menuId);
// kind MenuGreyed: value 0 greys the item, 1 enables it; MenuChecked: 1 ticks it.
void WMenuSetState(int command, int kind, int value);
void WMenuSetString(int command, const std::string &text);
bool WMenuGetState(int command, int kind);
std::string WMenuGetString(int command);
// Shows pop-up menu menuId at a screen position; the choice arrives later as a command.
void WMenuFloating(int menuId, int x, int y);
