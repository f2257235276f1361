#pragma once
// The main plot page as the main program registers it.
#include "ui/route.h"

extern const WindowRecord PLOTWINDOW;
