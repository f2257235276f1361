#pragma once
// The pile tool window's title, before the name of the record it shows.
inline constexpr const char *PILETOOLTITLE = "Pile Capacity Analysis Tool";
