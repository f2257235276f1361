#include "plotdata/mainplotranges.h"
#include "data/variables.h"

ProfileTicks MAINPLOTTICKS{};
constinit const ProfileRanges MAINPLOTRANGES{XDATAMIN, XDATAMAX, MAINPLOTTICKS};
