#pragma once
// Message routes: each subsystem lists, in a constant table, which routine handles a
// message kind from a dialog's field. The main loop looks the message up in the tables.
#include "ui/kit.h"

#include <span>

using RouteHandler = void (*)(const KitMessage &message);

struct Route {
    int kind;   // a KitMessageKind
    int dialog; // the dialog (or window) the message comes from
    int field;  // the field, button or graphics field; 0 matches any
    RouteHandler handler;
};

// The first route of the table for the message, or null.
const Route *RouteFind(std::span<const Route> table, int kind, int dialog, int field);
