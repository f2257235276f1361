#pragma once
// The pile result page's tick buffers, whether the load-settlement window shows its table, the
// page a capacity run last took, and the work arrays of a capacity run, kept here so that no run
// clears 160 KB before it starts.
#include "data/recordstore.h"
#include "pile/readpilepage.h"
#include "plotdata/profileranges.h"

struct PileState {
    ProfileTicks PILEPLOTTICKS{};
    int PSCURVETABLESHOWN = 0;
    PilePage PILERUNPAGE{};
    RealPoints CPTQC0{}, CPTQCA0{};
};
extern PileState PILESTATE;

inline constexpr ProfileTicks &PILEPLOTTICKS = PILESTATE.PILEPLOTTICKS;
inline constexpr int &PSCURVETABLESHOWN = PILESTATE.PSCURVETABLESHOWN;
inline constexpr PilePage &PILERUNPAGE = PILESTATE.PILERUNPAGE;
inline constexpr RealPoints &CPTQC0 = PILESTATE.CPTQC0;
inline constexpr RealPoints &CPTQCA0 = PILESTATE.CPTQCA0;
