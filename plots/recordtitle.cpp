/*
 * Builds a window title from a base title and a record's shown file name, but only for NUM in
 * 1..CPTFILENUM.
 */
#include "plots/recordtitle.h"
#include "data/variables.h"
#include "ui/showntext.h"

std::string RECORDTITLE(const std::string &TITLE, int NUM) {
    if (NUM < 1 || NUM > CPTFILENUM) return TITLE;
    return TITLE + " - " + SHOWNTEXT(CPTFILENAME(NUM).str());
}
