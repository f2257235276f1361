/*
 * Finds the route for a message: one table is scanned in order for the first route of the kind and
 * dialog whose field is 0 or matches. The form over many tables first takes the field from the
 * message, then tries the tables in turn.
 */
#include "ui/route.h"
#include "ui/dialog.h"
#include "ui/menu.h"

const Route *RouteFind(RouteTable table, int kind, int dialog, int field) {
    for (const Route &route : table) {
        if (route.kind != kind || route.dialog != dialog) continue;
        // A field-0 route listed before a specific one shadows it.
        if (route.field == 0 || route.field == field) return &route;
    }
    return nullptr;
}

namespace {

// The field a message concerns: the button pressed (2 for the close box), the field
// changed, or the graphics field painted or clicked.
int RouteField(int kind, const KitMessage &message) {
    if (kind == MsgButton) return message.Value1;
    if (kind == MsgFieldChange) return message.Value2;
    return message.FieldId;
}

} // namespace

const Route *RouteFind(std::span<const RouteTable> tables, int kind, const KitMessage &message) {
    int field = RouteField(kind, message);
    for (RouteTable table : tables)
        if (const Route *route = RouteFind(table, kind, message.SourceId, field)) return route;
    return nullptr;
}

void RouteHide(const KitMessage &message) {
    WDialogSelect(message.SourceId);
    WDialogHide();
}

void RoutePopupAt(int menuId, const KitMessage &message) {
    WDialogSelect(message.SourceId);
    // The dialog's screen origin plus the field's offset in it, then plus the click within the
    // field.
    int x = DialogInfo(InfoDialogScreenX) + DialogFieldInfo(message.FieldId, InfoFieldX);
    int y = DialogInfo(InfoDialogScreenY) + DialogFieldInfo(message.FieldId, InfoFieldY);
    WMenuFloating(menuId, x + message.X, y + message.Y);
}
