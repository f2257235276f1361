/*
 * Keeps the per-record settings in one global object, made of a working copy and one slot array
 * per setting. Each array starts at the setting's default. Global references give both parts the
 * data model's names, so the settings table and other code reach the same storage.
 */
#pragma once
// The ten per-record settings: one value per record slot (the arrays ending in ALL, declared
// 10000 long, 1..100 used) and the working copy of the current record.
#include "data/recordstore.h"

// The initialisers are the defaults of every slot at start-up and of every new record.
struct RecordSettingValues {
    double SURFACELEVEL = 0.0;
    double WATERDEPTH = 0.0;
    double GAMMAWATER = 9.81;
    double GAMMASOIL = 19.0;
    double ARF = 0.8;
    double PAPRESSURE = 100.0;
    double NKT = 14.0;
    // These two are integers: AVERAGEOPTION 1..3 picks the averaging window, and PLOTINLEVEL 0 or
    // 1 comes from a check box.
    int AVERAGEOPTION = 1;
    int PLOTINLEVEL = 0;
    double DRILLOUTDEPTH = 0.0;
};
// The settings table and the slot arrays both take their defaults from this constant, so each
// default is set in one place.
inline constexpr RecordSettingValues RECORDSETTINGDEFAULTS{};

struct RecordSettingState {
    // Editing these values leaves the slot arrays alone; PUTRECORDSETTINGS copies them into a
    // record.
    RecordSettingValues working{};
    RealPoints SURFACELEVELALL = RealPoints::filled(RECORDSETTINGDEFAULTS.SURFACELEVEL);
    RealPoints WATERDEPTHALL = RealPoints::filled(RECORDSETTINGDEFAULTS.WATERDEPTH);
    RealPoints GAMMAWATERALL = RealPoints::filled(RECORDSETTINGDEFAULTS.GAMMAWATER);
    RealPoints GAMMASOILALL = RealPoints::filled(RECORDSETTINGDEFAULTS.GAMMASOIL);
    RealPoints ARFALL = RealPoints::filled(RECORDSETTINGDEFAULTS.ARF);
    RealPoints PAPRESSUREALL = RealPoints::filled(RECORDSETTINGDEFAULTS.PAPRESSURE);
    RealPoints NKTALL = RealPoints::filled(RECORDSETTINGDEFAULTS.NKT);
    RealPoints DRILLOUTDEPTHALL = RealPoints::filled(RECORDSETTINGDEFAULTS.DRILLOUTDEPTH);
    // The two integer settings use IntPoints, which the table reaches through allInteger. Its
    // store truncates the double it is given.
    IntPoints AVERAGEOPTIONALL = IntPoints::filled(RECORDSETTINGDEFAULTS.AVERAGEOPTION);
    IntPoints PLOTINLEVELALL = IntPoints::filled(RECORDSETTINGDEFAULTS.PLOTINLEVEL);
};
extern RecordSettingState RECORDSETTINGSTATE;

// Each reference binds to a member of the single static object, so writing through SURFACELEVELALL
// and the rest changes RECORDSETTINGSTATE itself. Static storage is what lets these references be
// constexpr.
inline constexpr RealPoints &SURFACELEVELALL = RECORDSETTINGSTATE.SURFACELEVELALL;
inline constexpr RealPoints &WATERDEPTHALL = RECORDSETTINGSTATE.WATERDEPTHALL;
inline constexpr RealPoints &GAMMAWATERALL = RECORDSETTINGSTATE.GAMMAWATERALL;
inline constexpr RealPoints &GAMMASOILALL = RECORDSETTINGSTATE.GAMMASOILALL;
inline constexpr RealPoints &ARFALL = RECORDSETTINGSTATE.ARFALL;
inline constexpr RealPoints &PAPRESSUREALL = RECORDSETTINGSTATE.PAPRESSUREALL;
inline constexpr RealPoints &NKTALL = RECORDSETTINGSTATE.NKTALL;
inline constexpr RealPoints &DRILLOUTDEPTHALL = RECORDSETTINGSTATE.DRILLOUTDEPTHALL;
inline constexpr IntPoints &AVERAGEOPTIONALL = RECORDSETTINGSTATE.AVERAGEOPTIONALL;
inline constexpr IntPoints &PLOTINLEVELALL = RECORDSETTINGSTATE.PLOTINLEVELALL;

// The bare names are the working copy that the settings table's working and workingInteger
// pointers address.
inline constexpr double &SURFACELEVEL = RECORDSETTINGSTATE.working.SURFACELEVEL;
inline constexpr double &WATERDEPTH = RECORDSETTINGSTATE.working.WATERDEPTH;
inline constexpr double &GAMMAWATER = RECORDSETTINGSTATE.working.GAMMAWATER;
inline constexpr double &GAMMASOIL = RECORDSETTINGSTATE.working.GAMMASOIL;
inline constexpr double &ARF = RECORDSETTINGSTATE.working.ARF;
inline constexpr double &PAPRESSURE = RECORDSETTINGSTATE.working.PAPRESSURE;
inline constexpr double &NKT = RECORDSETTINGSTATE.working.NKT;
inline constexpr double &DRILLOUTDEPTH = RECORDSETTINGSTATE.working.DRILLOUTDEPTH;
// setCurrent writes these through static_cast<int>, which truncates toward zero, so 2.9 is stored
// as 2.
inline constexpr int &AVERAGEOPTION = RECORDSETTINGSTATE.working.AVERAGEOPTION;
inline constexpr int &PLOTINLEVEL = RECORDSETTINGSTATE.working.PLOTINLEVEL;
