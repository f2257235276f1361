#pragma once
#include "plots/profilepage.h"

// The main plot page: five columns of dialog 139's field 1030 showing PLOTTYPE over
// XDATAMIN..XDATAMAX, the column of the last click in FIGID.
extern const ProfilePage MAINPLOTPAGE;
