// The route tables the main loop searches, as a whole.
#include "app/routetables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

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
