#pragma once
// SBTn zone of a point in 32-bit (Fr %, Qtn) by the polygon walk and the border rules: the
// exact classification that the zone look-up falls back on.
int SBTNZONE(float fr, float qtn);
