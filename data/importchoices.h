#pragma once
// The file, columns, units and start line of the import under way, and how it ended.
#include "data/fixedarray.h"

struct ImportChoices {
    int IMPORTFILEKIND = 0;
    // As long as a path may be, so that the import reads the file chosen.
    PathName IMPORTFILEPATH{};
    // The name the file picker showed last; it comes back as the next initial name.
    PathName IMPORTPICKED{};
    Array1<int, 4> IMPORTCOLUMN{1, 2, 3, 4};
    int IMPORTQCUNIT = 0, IMPORTFSUNIT = 0, IMPORTU2UNIT = 0;
    int IMPORTSTARTLINE = 0, IMPORTERROR = 0, IMPORTERRORLINE = 0;
    // The line examined last, to its end in the file, NUL bytes and all; or the words that
    // refuse the file.
    ByteText<256> IMPORTERRORTEXT{};
    // The first value of a chosen column read as text in place of a number, as written: the
    // words that leave its line out quote it.
    ByteText<256> IMPORTTEXTVALUE{};
    // That first missing value was an empty field: nothing between two separators.
    bool IMPORTEMPTYVALUE = false;
    // The file holds more than the lines read: something past line MAXIMPORTLINES.
    bool IMPORTPASTLIMIT = false;
};
extern ImportChoices IMPORTCHOICES;

inline constexpr int &IMPORTFILEKIND = IMPORTCHOICES.IMPORTFILEKIND;
inline constexpr PathName &IMPORTFILEPATH = IMPORTCHOICES.IMPORTFILEPATH;
inline constexpr PathName &IMPORTPICKED = IMPORTCHOICES.IMPORTPICKED;
inline constexpr Array1<int, 4> &IMPORTCOLUMN = IMPORTCHOICES.IMPORTCOLUMN;
inline constexpr int &IMPORTQCUNIT = IMPORTCHOICES.IMPORTQCUNIT;
inline constexpr int &IMPORTFSUNIT = IMPORTCHOICES.IMPORTFSUNIT;
inline constexpr int &IMPORTU2UNIT = IMPORTCHOICES.IMPORTU2UNIT;
inline constexpr int &IMPORTSTARTLINE = IMPORTCHOICES.IMPORTSTARTLINE;
inline constexpr int &IMPORTERROR = IMPORTCHOICES.IMPORTERROR;
inline constexpr int &IMPORTERRORLINE = IMPORTCHOICES.IMPORTERRORLINE;
inline constexpr ByteText<256> &IMPORTERRORTEXT = IMPORTCHOICES.IMPORTERRORTEXT;
inline constexpr ByteText<256> &IMPORTTEXTVALUE = IMPORTCHOICES.IMPORTTEXTVALUE;
inline constexpr bool &IMPORTEMPTYVALUE = IMPORTCHOICES.IMPORTEMPTYVALUE;
inline constexpr bool &IMPORTPASTLIMIT = IMPORTCHOICES.IMPORTPASTLIMIT;
