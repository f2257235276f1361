#pragma once
// Every window's record, listed once, and their route tables in that order, as the main loop
// searches them.
#include "ui/route.h"

#include <span>

extern const std::span<const WindowRecord> WINDOWS;
extern const std::span<const RouteTable> ROUTETABLES;
