#pragma once
// The main window's own state: the message loop's quit flag, the project path, the recent
// files and the names the pickers share.
#include "data/recordstore.h"

#include <cstdint>

struct FrameState {
    int QUITFLAG = 0;
    PathName PROJECTPATH{};
    // Digest of the project file as Save would have written it at the last Open or Save.
    std::uint64_t SAVEDPROJECTDIGEST = 0;
    Array1<PathName, 4> RECENTFILES{};
    // Name shared by the save pickers of the result grids and the PLAXIS export.
    PathName EXPORTFILENAME{};
};
extern FrameState FRAMESTATE;

inline constexpr int &QUITFLAG = FRAMESTATE.QUITFLAG;
inline constexpr PathName &PROJECTPATH = FRAMESTATE.PROJECTPATH;
inline constexpr std::uint64_t &SAVEDPROJECTDIGEST = FRAMESTATE.SAVEDPROJECTDIGEST;
inline constexpr Array1<PathName, 4> &RECENTFILES = FRAMESTATE.RECENTFILES;
inline constexpr PathName &EXPORTFILENAME = FRAMESTATE.EXPORTFILENAME;
