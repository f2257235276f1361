#pragma once
// The six section types of the section combo and the captions of their dimension rows; a
// row without a caption is hidden for that type.
constexpr int PILESECTIONTYPES = 6;

inline constexpr const char *PILESECTIONNAMES[PILESECTIONTYPES] = {
    "Circular", "Rectangular", "Octagonal", "H Section", "Pipe Section", "User Defined",
};

inline constexpr const char *PILESECTIONROWS[PILESECTIONTYPES][4] = {
    {"Diameter, D (m)", nullptr, nullptr, nullptr},
    {"Width, B (m)", "Height, H (m)", nullptr, nullptr},
    {"Diameter, D (m)", nullptr, nullptr, nullptr},
    {"Width, B (m)", "Height, H (m)", "Web Thickness, t (m)", "Flange Thcikness, T (m)"},
    {"Outside Diameter, D1 (m)", "Inside Diameter, D2 (m)", nullptr, nullptr},
    {"Pile Perimeter, Ls (m)", "Toe Area, Ab (m^2)", nullptr, nullptr},
};

// Value fields and caption fields of the four rows.
inline constexpr int PILEDIMENSIONFIELDS[4] = {1061, 1063, 1064, 1067};
inline constexpr int PILEDIMENSIONLABELS[4] = {1355, 1363, 1383, 1386};
