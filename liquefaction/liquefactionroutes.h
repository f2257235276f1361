#pragma once
// Routes of the cyclic and flow liquefaction tool pages and their results tables.
#include "ui/route.h"

extern const RouteTable LIQUEFACTIONROUTES;
