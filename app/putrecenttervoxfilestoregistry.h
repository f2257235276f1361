#pragma once
#include "data/variables.h"
// Moves path to the front of the recent-file list and stores the four entries in the
// registry. A blank path leaves the list as it is.
void PUTRECENTTERVOXFILESTOREGISTRY(const PathName &path);
