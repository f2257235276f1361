/*
 * Lists every window's route table in the order the main loop searches them, through the span
 * ROUTETABLES.
 */
#include "app/routetables.h"
#include "app/approutes.h"
#include "liquefaction/liquefactionroutes.h"
#include "multiplot/multiplotroutes.h"
#include "pile/pileroutes.h"
#include "plots/plotroutes.h"
#include "sbtnchart/sbtnroutes.h"
#include "singleplot/singleplotroutes.h"
#include "wickdrain/wickdrainroutes.h"

namespace {

// A new window registers its table here.
const RouteTable tables[] = {
    APPROUTES,       PLOTROUTES, PILEROUTES,      LIQUEFACTIONROUTES,
    WICKDRAINROUTES, SBTNROUTES, MULTIPLOTROUTES, SINGLEPLOTROUTES,
};

} // namespace

// constinit makes the span constant-initialised, so it is ready before any dynamic initialiser
// runs.
constinit const std::span<const RouteTable> ROUTETABLES = tables;
