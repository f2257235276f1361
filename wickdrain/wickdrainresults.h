#pragma once
// Degrees of consolidation over time of the last wick drain design.
#include "data/recordstore.h"

struct WickDrainResults {
    int WICKDRAINNUM = 0;
    RealPoints CONSOLTIMEDATA{}, WICKDRAINDATA{}, NOWICKDRAINDATA{};
};
extern WickDrainResults WICKDRAINRESULTS;

inline constexpr int &WICKDRAINNUM = WICKDRAINRESULTS.WICKDRAINNUM;
inline constexpr RealPoints &CONSOLTIMEDATA = WICKDRAINRESULTS.CONSOLTIMEDATA;
inline constexpr RealPoints &WICKDRAINDATA = WICKDRAINRESULTS.WICKDRAINDATA;
inline constexpr RealPoints &NOWICKDRAINDATA = WICKDRAINRESULTS.NOWICKDRAINDATA;
