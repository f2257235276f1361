#pragma once
// Routes of the SBTn chart window: paint of the chart field, its pop-up menu, the close box.
#include "ui/route.h"

extern const RouteTable SBTNROUTES;
