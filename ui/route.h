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

using RouteTable = std::span<const Route>;

// The first route of the table for the message, or null.
const Route *RouteFind(RouteTable table, int kind, int dialog, int field);
// The first route for the message from its dialog over the tables in order, or null.
const Route *RouteFind(std::span<const RouteTable> tables, int kind, const KitMessage &message);

// Handlers that many tables share.
// Hides the dialog the message comes from.
void RouteHide(const KitMessage &message);
// Shows pop-up menu menuId at the click on the message's graphics field.
void RoutePopupAt(int menuId, const KitMessage &message);
template <int MENU> void RoutePopup(const KitMessage &message) {
    RoutePopupAt(MENU, message);
}

// A menu or toolbar command and the routine it runs.
using CommandAction = void (*)(int &quitFlag);
struct MenuCommand {
    int id;
    CommandAction action;
};
using MenuCommandTable = std::span<const MenuCommand>;

// Everything a window hands the main program: its routes, its commands and, for a window that
// shows a record's results, what it does when the current record changes (refresh itself when
// open). A window has no reset of its own: its state lives in the state structs. The routes
// are referred to, so that a record is a constant however its table is defined.
struct WindowRecord {
    const RouteTable &routes;
    MenuCommandTable commands;
    void (*follow)() = nullptr;
};

// A route whose routine needs nothing of the message.
template <void (*ROUTINE)()> void RouteRun(const KitMessage &) {
    ROUTINE();
}

// A command that needs neither an argument nor the quit flag.
template <void (*ROUTINE)()> void CommandRun(int &) {
    ROUTINE();
}
