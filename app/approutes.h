#pragma once
// Routes of the shell: the record list and settings panel, import, the point editor,
// Quick Start and About, the output buttons and the pop-up menus of the tool plots.
#include "ui/route.h"

extern const RouteTable APPROUTES;
