#pragma once
// Routes of the main plot page and its layout dialog.
#include "ui/route.h"

extern const RouteTable PLOTROUTES;
