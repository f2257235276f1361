#pragma once
// Routes of the wick drain tool page, its plot and its results table.
#include "ui/route.h"

extern const RouteTable WICKDRAINROUTES;
