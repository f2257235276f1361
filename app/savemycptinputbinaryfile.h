#pragma once
#include "data/variables.h"

#include <string>
// Writes the project file: the working settings, the project settings and every record.
// The bytes go to a temporary file of a short name of its own beside the target, which
// replaces the target only once all of them are written and synced to the disk; the folder
// is synced after it. A file the user may write, in a folder that takes no new file, is
// written in place. When the path is a symbolic link, the target is the file the link leads
// to, and the link stays. On failure problem says what went wrong and why, the result is
// false, and the target is untouched unless it was being written in place. A file the user
// may not write is not replaced; a file replaced keeps its mode and, where the user may give
// it, its owner.
bool SAVEMYCPTINPUTBINARYFILE(const PathName &INPUTFILENAME0, std::string &problem);
