#pragma once
#include "data/variables.h"

#include <string>
// Writes the project file: the working settings, the project settings and every record.
// The bytes go to a temporary file of a short name of its own beside the target, which no
// other user may read while it is written and which replaces the target only once all of
// them are written and synced to the disk; the folder is synced after it. A file the user
// may write is written in place where the folder takes no new file or refuses the rename, or
// where its owner cannot be given to a new file; room for the whole project is reserved
// first. When the path is a symbolic link, the target is the file the link leads to, and the
// link stays. On failure problem says what went wrong and why, the result is false, and the
// target is untouched unless writing it in place failed after it began. A file the user may
// not write, and one that is neither a regular file nor a folder, is not replaced; a file
// replaced keeps its mode and owner.
bool SAVEMYCPTINPUTBINARYFILE(const PathName &INPUTFILENAME0, std::string &problem);
