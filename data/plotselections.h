#pragma once
// What each page plots: the main plot columns, the single-parameter plot, the panels of the
// pile and liquefaction tools with their x ranges, and the user comparison segments.
#include "data/fixedarray.h"

struct PlotSelections {
    Array1<int, 5> PLOTTYPE{1, 2, 3, 4, 5};
    Array1<double, 5> XDATAMIN{}, XDATAMAX{};
    int FIGID = 1;
    int SINGLEPLOTTYPE = 1;
    int SINGLEPLOTCOLOR = 255 * 65536;
    int SINGLEPLOTLINETHK = 1;
    double SINGLEPLOTXMIN = 0.0, SINGLEPLOTXMAX = 0.0;
    // 1 while the single plot shows its points down to the drill-out depth blanked (after an
    // opening, not after Apply), so that a repaint draws it as it stands.
    int SINGLEPLOTBLANKED = 0;
    Array1<int, 5> LIQUEFACTIONPLOTTYPE{1, 42, 43, 56, 55};
    Array1<int, 5> STATICLIQUEFACTIONPLOTTYPE{30, 29, 11, 58, 59};
    Array1<double, 5> XDATALIQUEFACTIONMIN{}, XDATALIQUEFACTIONMAX{}, XDATASTATICLIQUEFACTIONMIN{},
        XDATASTATICLIQUEFACTIONMAX{};
    Array1<int, 5> PILEPLOTTYPE{1, 44, 45, 46, 51};
    Array1<double, 5> XDATAPILEMIN{}, XDATAPILEMAX{};
    // One segment from 0 to 1 m with value 0, not displayed.
    int NCUSTOM = 1;
    int CUSTOMDISPLAY = 0;
    Array1<double, 50> CUSTOMTOP{}, CUSTOMBOT{1.0}, CUSTOMVAL{};
};
extern PlotSelections PLOTSELECTIONS;

inline constexpr Array1<int, 5> &PLOTTYPE = PLOTSELECTIONS.PLOTTYPE;
inline constexpr Array1<double, 5> &XDATAMIN = PLOTSELECTIONS.XDATAMIN;
inline constexpr Array1<double, 5> &XDATAMAX = PLOTSELECTIONS.XDATAMAX;
inline constexpr int &FIGID = PLOTSELECTIONS.FIGID;
inline constexpr int &SINGLEPLOTTYPE = PLOTSELECTIONS.SINGLEPLOTTYPE;
inline constexpr int &SINGLEPLOTCOLOR = PLOTSELECTIONS.SINGLEPLOTCOLOR;
inline constexpr int &SINGLEPLOTLINETHK = PLOTSELECTIONS.SINGLEPLOTLINETHK;
inline constexpr double &SINGLEPLOTXMIN = PLOTSELECTIONS.SINGLEPLOTXMIN;
inline constexpr double &SINGLEPLOTXMAX = PLOTSELECTIONS.SINGLEPLOTXMAX;
inline constexpr int &SINGLEPLOTBLANKED = PLOTSELECTIONS.SINGLEPLOTBLANKED;
inline constexpr Array1<int, 5> &LIQUEFACTIONPLOTTYPE = PLOTSELECTIONS.LIQUEFACTIONPLOTTYPE;
inline constexpr Array1<int, 5> &STATICLIQUEFACTIONPLOTTYPE =
    PLOTSELECTIONS.STATICLIQUEFACTIONPLOTTYPE;
inline constexpr Array1<double, 5> &XDATALIQUEFACTIONMIN = PLOTSELECTIONS.XDATALIQUEFACTIONMIN;
inline constexpr Array1<double, 5> &XDATALIQUEFACTIONMAX = PLOTSELECTIONS.XDATALIQUEFACTIONMAX;
inline constexpr Array1<double, 5> &XDATASTATICLIQUEFACTIONMIN =
    PLOTSELECTIONS.XDATASTATICLIQUEFACTIONMIN;
inline constexpr Array1<double, 5> &XDATASTATICLIQUEFACTIONMAX =
    PLOTSELECTIONS.XDATASTATICLIQUEFACTIONMAX;
inline constexpr Array1<int, 5> &PILEPLOTTYPE = PLOTSELECTIONS.PILEPLOTTYPE;
inline constexpr Array1<double, 5> &XDATAPILEMIN = PLOTSELECTIONS.XDATAPILEMIN;
inline constexpr Array1<double, 5> &XDATAPILEMAX = PLOTSELECTIONS.XDATAPILEMAX;
inline constexpr int &NCUSTOM = PLOTSELECTIONS.NCUSTOM;
inline constexpr int &CUSTOMDISPLAY = PLOTSELECTIONS.CUSTOMDISPLAY;
inline constexpr Array1<double, 50> &CUSTOMTOP = PLOTSELECTIONS.CUSTOMTOP;
inline constexpr Array1<double, 50> &CUSTOMBOT = PLOTSELECTIONS.CUSTOMBOT;
inline constexpr Array1<double, 50> &CUSTOMVAL = PLOTSELECTIONS.CUSTOMVAL;
