/*
 * Binds the main plot page's x range arrays and its tick buffer into one range set.
 */
#include "plotdata/mainplotranges.h"
#include "data/variables.h"

constinit const ProfileRanges MAINPLOTRANGES{XDATAMIN, XDATAMAX, MAINPLOTTICKS};
