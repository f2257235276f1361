#include "plots/recordtitle.h"
#include "data/variables.h"

std::string RECORDTITLE(const std::string &TITLE, int NUM) {
    if (NUM < 1 || NUM > CPTFILENUM) return TITLE;
    return TITLE + " - " + CPTFILENAME(NUM).str();
}
