#pragma once
// The one palette of the nine SBTn zones, (red, green, blue) of zones 1 to 9.
inline constexpr int SBTNZONECOLOURS[9][3] = {{215, 34, 25},  {180, 101, 60},  {70, 85, 116},
                                              {64, 142, 129}, {119, 199, 126}, {187, 159, 94},
                                              {236, 151, 70}, {145, 145, 145}, {218, 218, 218}};
