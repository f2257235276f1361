#pragma once
#include "plots/profilepage.h"

// Draws panel J (1..5) of PAGE: the series X against the vertical coordinates Y for N points
// of plot id PLOTID, over the panel's range. The caller has selected the page's field and
// cleared it; the record list is the current dialog afterwards.
void DRAWPROFILEPANEL(const ProfilePage &PAGE, const float *X, const float *Y, int N, int PLOTID,
                      int J);
