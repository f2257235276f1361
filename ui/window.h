#pragma once
// Toolkit layer: the main window, its panes and the tool windows.
#include <string>

constexpr int SplitSideBySide = 1;
constexpr int SplitTopBottom = 2;

// Window number 0 is the main window; panes and tool windows take the lowest free number.
void WindowOpen(int flags, int width, int height, int menuId, const std::string &title);
// Divides the current window into two panes of relative sizes first:second. A pane with
// a dialog id hosts that dialog, with a toolbar when toolbarId is not 0. Returns the
// numbers of the two panes.
void WindowSplit(int direction, int first, int second, int dialog1, int dialog2, int toolbar1,
                 const std::string &title1, const std::string &title2, int &window1, int &window2);
// Takes the main window back to its undivided state.
void WindowRevert();
// Opens a tool window hosting a dialog; returns its number.
int WindowOpenChild(const std::string &title, int dialogId, int menuId, int toolbarId);
void WindowCloseChild(int window);
// The tool window hosting dialogId, or 0 when none does.
int WindowOfDialog(int dialogId);
void WindowMakeCurrent(int window);
int WindowCurrent();
void WindowTitle(const std::string &title);
std::string WindowGetTitle(int window);
// Codes of WInfoWindow: 1 when the current window is divided into panes.
constexpr int InfoWindowDivided = 10;
int WInfoWindow(int code);
