#pragma once
// SBTn zone of a point in 32-bit (Fr %, Qtn) by the polygon walk and the border rules: the
// exact classification that the zone look-up falls back on.
int SBTNZONE(float fr, float qtn);

// Lines of the border rules, lowest first: the look-up keeps its clear cells off them.
constexpr float SBTNBORDERFR[5] = {0.1f, 1.0107673f, 1.3869854f, 4.936806f, 10.0f};
constexpr float SBTNBORDERQTN[7] = {1.0f,      7.8512893f, 10.097546f, 27.21063f,
                                    56.15776f, 156.16795f, 1000.0f};
