#pragma once
// The wick drain tool as the main program registers it.
#include "ui/route.h"

extern const WindowRecord WICKDRAINWINDOW;
