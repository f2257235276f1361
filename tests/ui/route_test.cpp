/*
 * Checks the route lookup that picks a message handler. RouteFind scans Route entries of kind,
 * dialog, field and handler, and the tests expect the first match to win. An entry with field 0
 * takes any field of its kind and dialog. The second test passes an ordered list of tables and a
 * KitMessage, and the field it compares comes from Value1, Value2 or FieldId depending on the
 * message kind.
 */
#include "ui/route.h"

#include <gtest/gtest.h>

#include <span>

namespace {

void LayoutOk(const KitMessage &) {}
void Shadowed(const KitMessage &) {}
void AnyLayoutButton(const KitMessage &) {}
void RecordPicked(const KitMessage &) {}
void RecordPickedLater(const KitMessage &) {}
void PlotPainted(const KitMessage &) {}

// The second entry repeats the first one's key, so only the first-match rule can explain getting
// LayoutOk. The field-0 entry after them catches every other button of dialog 109.
constexpr Route shell[] = {
    {MsgButton, 109, 1034, LayoutOk},
    {MsgButton, 109, 1034, Shadowed},
    {MsgButton, 109, 0, AnyLayoutButton},
    {MsgFieldChange, 137, 1007, RecordPicked},
};
// The first entry repeats shell's field-change key, so a lookup over both tables must return
// shell's RecordPicked and never RecordPickedLater.
constexpr Route page[] = {
    {MsgFieldChange, 137, 1007, RecordPickedLater},
    {MsgPaint, 139, 1030, PlotPainted},
};

// Wraps RouteFind so that tests compare handlers, with no match given as nullptr.
RouteHandler Found(std::span<const Route> table, int kind, int dialog, int field) {
    const Route *route = RouteFind(table, kind, dialog, field);
    return route ? route->handler : nullptr;
}

} // namespace

TEST(Route, FirstMatchOfTheKindAndDialogWinsAndFieldZeroTakesTheRest) {
    struct Case {
        int kind, dialog, field;
        RouteHandler wanted;
    } cases[] = {
        {MsgButton, 109, 1034, LayoutOk},
        {MsgButton, 109, 1035, AnyLayoutButton},
        {MsgButton, 109, 2, AnyLayoutButton},
        {MsgButton, 137, 1034, nullptr},
        {MsgButton, 0, 1034, nullptr},
        {MsgFieldChange, 109, 1034, nullptr},
        {MsgFieldChange, 137, 1007, RecordPicked},
        {MsgFieldChange, 137, 1008, nullptr},
        {MsgWake, 109, 1034, nullptr},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Found(shell, c.kind, c.dialog, c.field), c.wanted)
            << c.kind << " " << c.dialog << " " << c.field;
    // An empty table matches nothing.
    EXPECT_EQ(Found({}, MsgButton, 109, 1034), nullptr);
}

// A message names its field in Value1 (buttons), Value2 (changed fields) or FieldId
// (graphics fields); the tables are searched in order.
TEST(Route, MessagesAreLookedUpOverTheTablesInOrder) {
    const RouteTable tables[] = {shell, page};
    auto found = [&](int kind, const KitMessage &message) {
        const Route *route = RouteFind(tables, kind, message);
        return route ? route->handler : nullptr;
    };
    // Value1 matches LayoutOk exactly, while FieldId 1035 would only reach the field-0 entry, so
    // getting LayoutOk shows buttons are keyed on Value1.
    KitMessage button;
    button.SourceId = 109;
    button.Value1 = 1034;
    button.FieldId = 1035;
    EXPECT_EQ(found(MsgButton, button), LayoutOk);

    KitMessage change;
    change.SourceId = 137;
    // Value1 3 matches no route, so RecordPicked can only come from Value2.
    change.Value1 = 3;
    change.Value2 = 1007;
    EXPECT_EQ(found(MsgFieldChange, change), RecordPicked);

    KitMessage paint;
    paint.SourceId = 139;
    paint.Value1 = 1030;
    paint.FieldId = 1030;
    EXPECT_EQ(found(MsgPaint, paint), PlotPainted);
    // Value1 still holds 1030, so the miss shows paint messages are keyed on FieldId.
    paint.FieldId = 1031;
    EXPECT_EQ(found(MsgPaint, paint), nullptr);
    // Dialog 139 has a route for painting only, so another kind finds nothing.
    EXPECT_EQ(found(MsgDoubleClick, paint), nullptr);
}
