#pragma once
// Fields of the record settings panel that show the per-record settings; the settings table
// and the panel's template both name them.
constexpr int IDF_SURFACELEVEL = 1042;
constexpr int IDF_WATERDEPTH = 1044;
constexpr int IDF_GAMMAWATER = 1046;
constexpr int IDF_GAMMASOIL = 1049;
constexpr int IDF_ARF = 1051;
constexpr int IDF_PAPRESSURE = 1053;
constexpr int IDF_NKT = 1156;
constexpr int IDF_DRILLOUTDEPTH = 1194;
constexpr int IDF_AVERAGEOPTION = 1119;
constexpr int IDF_PLOTINLEVEL = 1160;
