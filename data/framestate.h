#pragma once
// The main window's own state: the message loop's quit flag, the project path, the recent
// files and the names the pickers share.
#include "data/recordstore.h"

struct FrameState {
    int QUITFLAG = 0;
    int PSCURVETABLESHOWN = 0;
    Name PROJECTPATH{};
    Array1<Name, 4> RECENTFILES{};
    // Name shared by the save pickers of the result grids and the PLAXIS export.
    Name EXPORTFILENAME{};
};
extern FrameState FRAMESTATE;

inline constexpr int &QUITFLAG = FRAMESTATE.QUITFLAG;
inline constexpr int &PSCURVETABLESHOWN = FRAMESTATE.PSCURVETABLESHOWN;
inline constexpr Name &PROJECTPATH = FRAMESTATE.PROJECTPATH;
inline constexpr Array1<Name, 4> &RECENTFILES = FRAMESTATE.RECENTFILES;
inline constexpr Name &EXPORTFILENAME = FRAMESTATE.EXPORTFILENAME;
