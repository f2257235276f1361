#include "ui/route.h"

const Route *RouteFind(std::span<const Route> table, int kind, int dialog, int field) {
    for (const Route &route : table) {
        if (route.kind != kind || route.dialog != dialog) continue;
        if (route.field == 0 || route.field == field) return &route;
    }
    return nullptr;
}
