#pragma once
// The SBTn chart window as the main program registers it.
#include "ui/route.h"

extern const WindowRecord SBTNWINDOW;
