#pragma once
// The shell as the main program registers it: the main window, its menus and toolbar.
#include "ui/route.h"

extern const WindowRecord APPWINDOW;
