#pragma once
#include "plots/profilepage.h"

// The cyclic liquefaction page: five panels of page 125's field 1120 showing
// LIQUEFACTIONPLOTTYPE over XDATALIQUEFACTIONMIN..MAX, with the annotation line above them.
extern const ProfilePage LIQUEFACTIONPAGE;
