// The route tables the main loop searches, as a whole.
#include "app/routetables.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "resources/templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

// Each route carries a kind the loop routes and is the first match for its own message, so
// no table hides a row of its own or of a later table.
TEST(RouteTables, EveryRouteIsReachable) {
    const int routed[] = {MsgButton, MsgFieldChange, MsgPaint, MsgDoubleClick, MsgMouseUp};
    for (RouteTable table : ROUTETABLES) {
        for (const Route &route : table) {
            EXPECT_NE(std::find(std::begin(routed), std::end(routed), route.kind), std::end(routed))
                << "kind " << route.kind << " dialog " << route.dialog;
            KitMessage message;
            message.SourceId = route.dialog;
            message.Value1 = message.Value2 = message.FieldId = route.field;
            EXPECT_EQ(RouteFind(ROUTETABLES, route.kind, message), &route)
                << "kind " << route.kind << " dialog " << route.dialog << " field " << route.field;
        }
    }
}

// Every menu and toolbar command of the templates, found by walking their id ranges.
std::set<int> TemplateCommands() {
    std::set<int> commands;
    for (int id = IDM_WORKING; id < IDTB_PROJECT; ++id)
        if (const MenuTemplate *menu = FindMenuTemplate(id))
            for (int i = 0; i < menu->count; ++i)
                if (menu->items[i].command) commands.insert(menu->items[i].command);
    for (int id = IDTB_PROJECT; id < IDTB_PROJECT + 100; ++id)
        if (const ToolbarTemplate *bar = FindToolbarTemplate(id))
            for (int i = 0; i < bar->count; ++i)
                if (bar->buttons[i].command) commands.insert(bar->buttons[i].command);
    return commands;
}

// One window owns each command, within the range the loop dispatches, and every template
// command has its handler but the three that do nothing.
TEST(RouteTables, EveryCommandRegisteredOnce) {
    std::map<int, int> owners;
    for (const WindowRecord &window : WINDOWS)
        for (const MenuCommand &command : window.commands) {
            EXPECT_GE(command.id, IDC_FIRST);
            EXPECT_LE(command.id, IDC_LAST);
            EXPECT_NE(command.action, nullptr) << command.id;
            EXPECT_EQ(++owners[command.id], 1) << "command " << command.id << " registered twice";
        }
    const std::set<int> unhandled = {IDC_CYCLICOPTION, IDC_TBCYCLIC1, IDC_TBCYCLIC3};
    for (int command : TemplateCommands())
        EXPECT_EQ(owners.count(command), unhandled.count(command) ? 0u : 1u)
            << "command " << command;
}
