#include "app/routetables.h"
#include "app/appwindow.h"
#include "liquefaction/liquefactionwindow.h"
#include "multiplot/multiplotwindow.h"
#include "pile/pilewindow.h"
#include "plots/plotwindow.h"
#include "sbtnchart/sbtnwindow.h"
#include "singleplot/singleplotwindow.h"
#include "wickdrain/wickdrainwindow.h"

#include <array>
#include <iterator>

namespace {

// A new window registers its record here.
const WindowRecord windows[] = {
    APPWINDOW,       PLOTWINDOW, PILEWINDOW,      LIQUEFACTIONWINDOW,
    WICKDRAINWINDOW, SBTNWINDOW, MULTIPLOTWINDOW, SINGLEPLOTWINDOW,
};

std::array<RouteTable, std::size(windows)> RoutesOf() {
    std::array<RouteTable, std::size(windows)> tables;
    for (size_t i = 0; i < tables.size(); ++i)
        tables[i] = windows[i].routes;
    return tables;
}

const std::array<RouteTable, std::size(windows)> tables = RoutesOf();

} // namespace

constinit const std::span<const WindowRecord> WINDOWS = windows;
constinit const std::span<const RouteTable> ROUTETABLES = tables;
