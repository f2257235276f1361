#pragma once
#include "plots/profilepage.h"

// The pile result page: five panels of dialog 124's field 1068 showing PILEPLOTTYPE over
// XDATAPILEMIN..XDATAPILEMAX, the panel of the last click in FIGID.
extern const ProfilePage PILEPLOTPAGE;
