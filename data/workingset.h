#pragma once
// The current record as the loader left it: its depths and its averaged and unaveraged inputs.
#include "data/recordstore.h"

struct WorkingSet {
    int CPTLINE = 0;
    RealPoints CPTDEPTH{}, CPTQC{}, CPTFS{}, CPTFU{}, CPTQCIN{}, CPTFSIN{}, CPTFUIN{};
};
extern WorkingSet WORKINGSET;

inline constexpr int &CPTLINE = WORKINGSET.CPTLINE;
inline constexpr RealPoints &CPTDEPTH = WORKINGSET.CPTDEPTH;
inline constexpr RealPoints &CPTQC = WORKINGSET.CPTQC;
inline constexpr RealPoints &CPTFS = WORKINGSET.CPTFS;
inline constexpr RealPoints &CPTFU = WORKINGSET.CPTFU;
inline constexpr RealPoints &CPTQCIN = WORKINGSET.CPTQCIN;
inline constexpr RealPoints &CPTFSIN = WORKINGSET.CPTFSIN;
inline constexpr RealPoints &CPTFUIN = WORKINGSET.CPTFUIN;
