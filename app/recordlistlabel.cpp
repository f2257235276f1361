/*
 * Builds a record-list label; the padding lines up the names, so 7 takes five blanks and 12 takes
 * three.
 */
#include "app/recordlistlabel.h"
#include "data/variables.h"
#include "ui/numbers.h"
#include "ui/showntext.h"

std::string RECORDLISTLABEL(int i) {
    const std::string number = IntegerToString(i) + (i < 10 ? "     " : "   ");
    return number + SHOWNTEXT(CPTFILENAME(i).str(), 128 - number.size());
}
