#include "pile/pileplotranges.h"
#include "data/variables.h"

constinit const ProfileRanges PILEPLOTRANGES{XDATAPILEMIN, XDATAPILEMAX, PILEPLOTTICKS};
