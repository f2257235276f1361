#pragma once
// Every subsystem's route table, searched in this order by the main loop.
#include "ui/route.h"

#include <span>

extern const std::span<const RouteTable> ROUTETABLES;
