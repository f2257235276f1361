#pragma once
// The CPT records of the project, indexed (point, record).
#include "data/fixedarray.h"

constexpr int MAXPOINTS = 10000;
constexpr int MAXRECORDS = 100;

using RealPoints = Array1<double, MAXPOINTS>;
using IntPoints = Array1<int, MAXPOINTS>;
using RealRecords = Array2<double, MAXPOINTS, MAXRECORDS>;
using Name = Text<256>;

// All zero, so that its 32 MB stay in untouched zero pages until records arrive.
struct RecordStore {
    int CPTFILENUM = 0;
    Array1<int, MAXRECORDS> CPTLINEALL{};
    Array1<Name, MAXRECORDS> CPTFILENAME{};
    RealRecords CPTDEPTHALL{}, CPTQCALL{}, CPTFSALL{}, CPTFUALL{};
};
extern RecordStore RECORDSTORE;

inline constexpr int &CPTFILENUM = RECORDSTORE.CPTFILENUM;
inline constexpr Array1<int, MAXRECORDS> &CPTLINEALL = RECORDSTORE.CPTLINEALL;
inline constexpr Array1<Name, MAXRECORDS> &CPTFILENAME = RECORDSTORE.CPTFILENAME;
inline constexpr RealRecords &CPTDEPTHALL = RECORDSTORE.CPTDEPTHALL;
inline constexpr RealRecords &CPTQCALL = RECORDSTORE.CPTQCALL;
inline constexpr RealRecords &CPTFSALL = RECORDSTORE.CPTFSALL;
inline constexpr RealRecords &CPTFUALL = RECORDSTORE.CPTFUALL;
