/*
 * Binds the range arrays and tick buffers of the cyclic and the flow liquefaction pages into range
 * sets, so both pages use the shared profile range code.
 */
#include "plotdata/liquefactionranges.h"
#include "data/variables.h"

constinit const ProfileRanges LIQUEFACTIONRANGES{XDATALIQUEFACTIONMIN, XDATALIQUEFACTIONMAX,
                                                 LIQUEFACTIONTICKS};
constinit const ProfileRanges STATICLIQUEFACTIONRANGES{
    XDATASTATICLIQUEFACTIONMIN, XDATASTATICLIQUEFACTIONMAX, STATICLIQUEFACTIONTICKS};
