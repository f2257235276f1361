#pragma once
// File picker filter of project files.
inline constexpr const char *PROJECTFILTER = "TERVOX files|*.viZIV|";
