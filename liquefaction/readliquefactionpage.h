#pragma once
#include "liquefaction/liquefactionlimits.h"

#include <string>

// The inputs of the cyclic tool page: the number fields and the ground condition.
struct LiquefactionPage {
    double value[LIQUEFACTIONINPUTS] = {};
    int option = 0;
};

// The inputs each ground condition shows and reads after the three every condition reads.
// The fill unit weight is not read under Excavation: its row is hidden there and the engine
// does not use it.
inline constexpr LiquefactionInput LIQCOMMONINPUTS[] = {LIQMAGNITUDE, LIQAMAX, LIQDEFAULTIC};
inline constexpr LiquefactionInput LIQEMBANKMENTINPUTS[] = {LIQFILLHEIGHT, LIQFILLGAMMA};
inline constexpr LiquefactionInput LIQEXCAVATIONINPUTS[] = {LIQCUTDEPTH};

// Reads page 125 (left current): the three inputs every ground condition reads, the ground
// condition, then the inputs that condition shows. Returns the refusal of the first that holds
// no acceptable value, or an empty text.
std::string READLIQUEFACTIONPAGE(LiquefactionPage &PAGE);
