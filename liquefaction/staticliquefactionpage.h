#pragma once
#include "plots/profilepage.h"

// The flow liquefaction page: five panels of page 143's field 1154 showing
// STATICLIQUEFACTIONPLOTTYPE over XDATASTATICLIQUEFACTIONMIN..MAX.
extern const ProfilePage STATICLIQUEFACTIONPAGE;
