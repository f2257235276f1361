#include "plots/panelrecordname.h"
#include "data/variables.h"
#include "ui/trimmedtext.h"

std::string PANELRECORDNAME(int RECORD) {
    if (RECORD < 1 || RECORD > MAXRECORDS) return std::string();
    return TRIMMEDTEXT(CPTFILENAME(RECORD).str());
}
