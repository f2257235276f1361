#pragma once
// The cyclic and flow liquefaction tools as the main program registers them.
#include "ui/route.h"

extern const WindowRecord LIQUEFACTIONWINDOW;
