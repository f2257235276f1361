/*
 * Returns a record's stored name, trimmed and made showable; record numbers outside 1..MAXRECORDS
 * give empty text.
 */
#include "plots/panelrecordname.h"
#include "data/variables.h"
#include "ui/showntext.h"
#include "ui/trimmedtext.h"

std::string PANELRECORDNAME(int RECORD) {
    if (RECORD < 1 || RECORD > MAXRECORDS) return std::string();
    return SHOWNTEXT(TRIMMEDTEXT(CPTFILENAME(RECORD).str()));
}
