/*
 * Binds the pile panel ranges, tick buffers and series function into the page's range description.
 */
#include "pile/pileplotranges.h"
#include "data/variables.h"
#include "pile/pileplotseries.h"

constinit const ProfileRanges PILEPLOTRANGES{XDATAPILEMIN, XDATAPILEMAX, PILEPLOTTICKS,
                                             PILEPLOTSERIES};
