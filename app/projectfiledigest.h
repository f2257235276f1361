#pragma once
#include <cstdint>
// A digest of the project file as Save would write it now, to tell whether anything Save
// writes has changed since it was last taken. The working copy of the current record's
// settings is left out: an open never keeps it.
std::uint64_t PROJECTFILEDIGEST();
