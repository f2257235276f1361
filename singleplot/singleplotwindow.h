#pragma once
// The single-parameter plot window as the main program registers it.
#include "ui/route.h"

extern const WindowRecord SINGLEPLOTWINDOW;
