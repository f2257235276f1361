#pragma once
// The multiple-record plot window as the main program registers it.
#include "ui/route.h"

extern const WindowRecord MULTIPLOTWINDOW;
