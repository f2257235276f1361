#pragma once
#include "plots/profilepage.h"

// Draws the five panels of PAGE into its graphics field from the working set, after setting
// their ranges as RANGE says.
void DRAWPROFILEPAGE(const ProfilePage &PAGE, ProfileRange RANGE);
