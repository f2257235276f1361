#pragma once
// The pile tool window as the main program registers it.
#include "ui/route.h"

extern const WindowRecord PILEWINDOW;
