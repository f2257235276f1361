#pragma once
// Byte layout of the project file, shared by its reader and writer. Integers are 32-bit and
// reals 64-bit, both little-endian; texts are 256 blank-padded bytes; nothing is aligned.
#include "data/variables.h"

#include <cstddef>

constexpr const char *PROJECTFILEVERSION = "viZIV Version 1.1";
constexpr size_t PROJECTTEXTWIDTH = 256; // header text and record names
constexpr size_t PROJECTCOUNTOFFSET = 472;
constexpr size_t PROJECTBLOCK = 476; // header, project settings and the record count

// A record block: name, point count, the points (depth, qc, fs, u2 of each in turn), then
// the record settings, whose offsets from the end of the points the settings table gives.
constexpr size_t RECORDCOUNTOFFSET = 256;
constexpr size_t RECORDPOINTSOFFSET = 260;
constexpr size_t RECORDPOINTWIDTH = 32;
constexpr size_t RECORDSETTINGSWIDTH = 72;
// Files of another header text hold no drill-out depth.
constexpr size_t OLDRECORDSETTINGSWIDTH = 64;

constexpr size_t RecordBlockSize(int points, bool current = true) {
    return RECORDPOINTSOFFSET + RECORDPOINTWIDTH * size_t(points) +
           (current ? RECORDSETTINGSWIDTH : OLDRECORDSETTINGSWIDTH);
}

constexpr size_t MAXPROJECTSIZE = PROJECTBLOCK + MAXRECORDS * RecordBlockSize(MAXPOINTS);
static_assert(MAXPROJECTSIZE == 32'033'676);

// The project settings block beyond the working settings (the settings table places those).
struct ProjectSetting {
    const char *label;
    size_t offset;
    double *real;
    int *integer;  // an integer setting has this instead of real
    int low, high; // accepted values of an integer setting
};

constexpr int PROJECTSETTINGCOUNT = 20;
extern const ProjectSetting PROJECTSETTINGS[PROJECTSETTINGCOUNT];
