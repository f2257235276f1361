#pragma once
// Routes of the single-parameter plot window, its opening from the results tree and the
// user comparison segments dialog.
#include "ui/route.h"

extern const RouteTable SINGLEPLOTROUTES;
