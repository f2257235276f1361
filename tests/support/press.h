#pragma once
// Hands a message of a dialog's field to the routine its route names, as the main loop does:
// a button press unless another kind is asked for (a field change, a paint).
#include "app/routetables.h"
#include "ui/kit.h"
#include "ui/route.h"

#include <gtest/gtest.h>

inline void Press(int dialog, int field, int kind = MsgButton) {
    KitMessage message;
    message.SourceId = dialog;
    message.Value1 = field;
    message.Value2 = field;
    message.FieldId = field;
    const Route *route = RouteFind(ROUTETABLES, kind, message);
    ASSERT_NE(route, nullptr) << dialog << "/" << field;
    route->handler(message);
}
