#pragma once
#include "ui/route.h"

// Routes of the pile tool window's page and of its plot layout dialog.
extern const RouteTable PILEROUTES;
