#include "pile/pileplotranges.h"
#include "data/variables.h"

ProfileTicks PILEPLOTTICKS{};
constinit const ProfileRanges PILEPLOTRANGES{XDATAPILEMIN, XDATAPILEMAX, PILEPLOTTICKS};
