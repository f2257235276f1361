#pragma once
// Routes of the multiple-record plot window: its buttons, style and parameter choices, close
// box and pop-up menu.
#include "ui/route.h"

extern const RouteTable MULTIPLOTROUTES;
