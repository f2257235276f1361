/*
 * Keeps the multiple plot's chosen parameter and each record position's colour, thickness, line
 * type and selection in one global object, with constexpr references naming each member as a
 * global.
 */
#pragma once
// The multiple plot's parameter and the style of each record position in it.
#include "data/recordstore.h"

struct MultiPlotStyles {
    IntPoints CPTCOLOR{}, MULTIPLOTLINETHK{}, CPTLINETYPE{};
    // filled(1) sets every position to 1, while the other three style arrays start at 0.
    IntPoints CPTPLOTSELECT = IntPoints::filled(1);
    int MULTIPLOTID = 0;
    // Each caption is padded with blanks to 128 characters.
    Array1<Text<128>, 2> LINETYPECAPTION{Text<128>("-----------  Solid Line"),
                                         Text<128>("- - - - - -  Dash Line")};
};
extern MultiPlotStyles MULTIPLOTSTYLES;

inline constexpr IntPoints &CPTCOLOR = MULTIPLOTSTYLES.CPTCOLOR;
inline constexpr IntPoints &MULTIPLOTLINETHK = MULTIPLOTSTYLES.MULTIPLOTLINETHK;
inline constexpr IntPoints &CPTLINETYPE = MULTIPLOTSTYLES.CPTLINETYPE;
inline constexpr IntPoints &CPTPLOTSELECT = MULTIPLOTSTYLES.CPTPLOTSELECT;
inline constexpr int &MULTIPLOTID = MULTIPLOTSTYLES.MULTIPLOTID;
inline constexpr Array1<Text<128>, 2> &LINETYPECAPTION = MULTIPLOTSTYLES.LINETYPECAPTION;
