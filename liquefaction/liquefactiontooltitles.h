#pragma once
// The liquefaction tool windows' titles, before the name of the record they show.
inline constexpr const char *CYCLICTOOLTITLE = "Cyclic Liquefaction Analysis Tool";
inline constexpr const char *FLOWTOOLTITLE = "Flow Liquefaction Analysis Tool";
